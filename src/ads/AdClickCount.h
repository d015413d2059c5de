#pragma once

#include "platform/HttpClient.h"
#include "platform/RequestTask.h"
#include "records/Inserent.h"
#include "settings/Settings.h"

// Raises the advertiser's click count on the content server: reads the whole count list, then posts it
// back with one more for the advertiser's Name. A failed read, or a count for the Name that is no
// integer, posts nothing; the answer to the post is not examined. Two phones posting at the same moment
// lose one count: each posts the list it read. The client and the settings must outlive the task.
RequestTask UpdateAdClickedAmount(HttpClient& http, const Settings& settings, Inserent inserent);
