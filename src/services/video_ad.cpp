/*
 * Turns the video button on or off by connectivity, asking hasConnection() only once reachable()
 * has said yes.
 */
#include "services/video_ad.h"

#include "services/internet_class.h"

namespace services {

void VideoAd::checkInternet() {
    const bool online = InternetClass::reachable() && InternetClass::hasConnection();
    engine::GameObject* button = videoButton.get();
    if (button == nullptr) button = &gameObject();
    button->setActive(online);
}

}  // namespace services
