/*
 * Keeps the login answer in one process-wide flag, false until setLoggedIn stores another value.
 */
#include "services/back_end_client.h"

namespace services {
namespace {
bool& loggedInFlag() {
    static bool flag = false;
    return flag;
}
}  // namespace

bool BackEndClient::isLoggedIn() { return loggedInFlag(); }
void BackEndClient::setLoggedIn(bool loggedIn) { loggedInFlag() = loggedIn; }

}  // namespace services
