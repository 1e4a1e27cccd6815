#include "platform/local/install.h"

#include "platform/local/local_ad_mediation.h"
#include "platform/local/local_offerwall.h"
#include "platform/local/local_phone.h"

namespace platform {

void InstallLocalServices() {
    Install<AdMediation, LocalAdMediation>();
    Install<Offerwall, LocalOfferwall>();
    Install<Haptics, LocalHaptics>();
    Install<Packages, LocalPackages>();
    Install<Review, LocalReview>();
    Install<Social, LocalSocial>();
    Install<NotificationCentre, LocalNotificationCentre>();
}

}  // namespace platform
