#pragma once

#include "platform/AsyncOperation.h"

#include <memory>
#include <string>
#include <vector>

struct FormField {
    std::string name;
    std::string value;

    bool operator==(const FormField&) const = default;
};

// An HTML form, sent as application/x-www-form-urlencoded with its fields in this order.
using Form = std::vector<FormField>;

struct HttpResponse {
    // A transport error, no connection or a status of 400 or higher.
    bool failed = false;
    // The client's description of the failure, appended directly to the app's log texts.
    std::string error;
    // The body's bytes; a text body arrives as UTF-8 (the client converts other character sets).
    std::string body;
};

using HttpRequest = AsyncOperation<HttpResponse>;

class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual std::shared_ptr<HttpRequest> Get(const std::string& url) = 0;
    virtual std::shared_ptr<HttpRequest> Post(const std::string& url, const Form& form) = 0;
};
