#include "sharing/sharing.h"

namespace corvane::service {

void installSharing(Context& context) {
    installSecrets(context);
    installSharedDrives(context);
    installLinks(context);
    installLinkSessions(context);
}

} // namespace corvane::service
