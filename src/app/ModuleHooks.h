#pragma once

class TDmAuxiliar;

namespace app {

/// What the auxiliary module shows through the window layer: the hourglass
/// during its long operations, the access refusals in an information box and
/// the simple-table search dialog.
void installModuleHooks(TDmAuxiliar &auxiliar);

} // namespace app
