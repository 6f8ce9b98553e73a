#include "engine/HttpRequest.h"

namespace engine {

const char* HttpErrorCode(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "ok";
        case HttpError::BadAddress:
            return "bad_address";
        case HttpError::Transport:
            return "transport";
        case HttpError::Timeout:
            return "timeout";
        case HttpError::TooLarge:
            return "too_large";
        case HttpError::Status:
            return "http_status";
        case HttpError::Cancelled:
            return "cancelled";
    }
    return "transport";
}

void HttpRequest::Cancel() {
    cancelled_ = true;
    // The callback may be the one running right now; Http moves it out before calling it, so
    // dropping it here never destroys a running function.
    onDone_ = nullptr;
    if (done_) return;
    done_ = true;
    response_ = HttpResponse{};
    response_.error = HttpError::Cancelled;
    response_.message = "cancelled";
}

}  // namespace engine
