/*
 * Runs one HTTP GET at a time on a worker thread and keeps its outcome for later calls. read()
 * logs a changed outcome, starts a probe if none is in flight and returns the stored result, which
 * run() updates when its request ends. The destructor raises stopping_, which curl's progress
 * callback polls, and then joins the worker.
 */
#include "services/internet_probe.h"

#include <curl/curl.h>

#include "engine/core/log.h"

namespace services {
namespace {

// Any text back counts; the body itself is not kept.
size_t discardBody(char* /*data*/, size_t size, size_t count, void* received) {
    if (size * count > 0) *static_cast<bool*>(received) = true;
    // Any other number would make curl fail the transfer.
    return size * count;
}

// Lets the game's end stop a probe that waits on a silent server.
int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    // Done before a worker exists, so curl's global set-up does not fall to curl_easy_init on a
    // worker thread.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

InternetProbe::InternetProbe(std::string url, long timeoutSeconds)
    : url_(std::move(url)), timeoutSeconds_(timeoutSeconds > 0 ? timeoutSeconds : kTimeoutSeconds) {
    initialiseCurlOnce();
}

InternetProbe::~InternetProbe() {
    // Raised before the join, which could otherwise last until the time-out.
    stopping_ = true;
    std::lock_guard lock(threadMutex_);
    if (worker_.joinable()) worker_.join();
}

bool InternetProbe::read() {
    // The log is the main thread's: a changed answer is told here.
    {
        std::lock_guard lock(answerMutex_);
        if (!answer_.empty() && answer_ != loggedAnswer_) {
            engine::Log::info("Connectivity probe of " + url_ + ": " + answer_);
            loggedAnswer_ = answer_;
        }
    }
    bool idle = false;
    // The exchange succeeds for one caller while inFlight_ is false; others go straight to the
    // cached answer.
    if (inFlight_.compare_exchange_strong(idle, true)) {
        std::lock_guard lock(threadMutex_);
        if (worker_.joinable()) worker_.join();  // the last probe has answered: its thread is ending
        ++started_;
        worker_ = std::thread([this] { run(); });
    }
    return connected_.load();
}

void InternetProbe::run() {
    bool received = false;
    CURLcode result = CURLE_FAILED_INIT;
    if (CURL* curl = curl_easy_init()) {
        curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds_);
        // Keeps curl from using signals for its time-outs, which do not suit a threaded program.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discardBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &abortWhenStopping);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping_);
        result = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
    }
    // The HTTP status is not looked at: an error page with text counts as connected, an empty body
    // does not.
    const bool connected = result == CURLE_OK && received;
    {
        std::lock_guard lock(answerMutex_);
        answer_ = connected ? std::string("connected") : std::string("no connection (") + curl_easy_strerror(result) + ")";
    }
    connected_ = connected;
    // Cleared last, because from here read() may join this thread and start another probe.
    inFlight_ = false;
}

}  // namespace services
