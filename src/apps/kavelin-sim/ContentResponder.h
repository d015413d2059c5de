#pragma once

#include "contentserver/ContentHandler.h"
#include "platform/sim/SimHttpClient.h"

// Answers the simulated network's requests with the content server's own handler, in process: the app
// on virtual time talks to the same server logic that the HTTP binary serves.
SimHttpClient::Responder ContentResponder(ContentHandler& handler, std::string baseUrl);
