#pragma once

class TDmAuxiliar;

namespace app {

/// What the data modules show through the window layer: the hourglass during
/// the auxiliary module's long operations, the access refusals in an
/// information box, the simple-table search dialog, the order summary, the
/// open-order notice and the suite's customer register for the order windows.
void installModuleHooks(TDmAuxiliar &auxiliar);

} // namespace app
