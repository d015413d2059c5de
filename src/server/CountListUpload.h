#pragma once

#include "platform/HttpClient.h"
#include "platform/RequestTask.h"
#include "settings/Settings.h"

#include <functional>
#include <string>

// Raises a name's count in one of the content server's count lists by one request to `incrementPath`
// (ServerProtocol's increment paths): the server adds the one under its own lock, so phones that count
// at the same moment all count. `counted` runs once the server has taken it. The client and the
// settings must outlive the task.
RequestTask RaiseCountOnServer(HttpClient& http, const Settings& settings, std::string incrementPath,
                               std::string name, std::function<void()> counted = {});
