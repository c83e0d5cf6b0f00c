#pragma once

namespace platform {

/// Whether the program starts when the user logs in. False if that could not be arranged.
bool setAutostart(bool enabled);

} // namespace platform
