#pragma once

#include "platform/HttpClient.h"
#include "platform/RequestTask.h"
#include "records/Inserent.h"
#include "settings/Settings.h"

// Raises the advertiser's click count on the content server by one for its Name (RaiseCountOnServer);
// the answer to the post is not examined. The client and the settings must outlive the task.
RequestTask UpdateAdClickedAmount(HttpClient& http, const Settings& settings, Inserent inserent);
