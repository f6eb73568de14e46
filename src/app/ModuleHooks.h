#pragma once

class TDmAuxiliar;

namespace app {

/// What the auxiliary module shows through the window layer: the hourglass
/// during its long operations and the access refusals in an information box.
void installModuleHooks(TDmAuxiliar &auxiliar);

} // namespace app
