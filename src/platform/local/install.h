// Installs the local implementation of every service. Call it once the engine and its settings are up and
// before the first scene loads. The local services send nothing off the machine.
#pragma once

namespace platform {

void InstallLocalServices();

}  // namespace platform
