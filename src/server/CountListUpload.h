#pragma once

#include "platform/HttpClient.h"
#include "platform/RequestTask.h"
#include "settings/Settings.h"

#include <functional>
#include <string>

// Raises a name's count in one of the content server's count lists: reads the whole list from
// `listPath`, then posts it back to `updatePath` with one more for the name. A failed read, or a count
// for the name that is no integer, posts nothing. Two phones posting at the same moment lose one
// count: each posts the list it read. `counted` runs once the server has taken the raised list. The
// client and the settings must outlive the task.
RequestTask RaiseCountOnServer(HttpClient& http, const Settings& settings, std::string listPath,
                               std::string updatePath, std::string name, std::function<void()> counted = {});
