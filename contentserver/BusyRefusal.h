#pragma once

#include "contentserver/ConnectionQuota.h"

#include <boost/asio/ip/tcp.hpp>

// Answers a connection that found no place with 503 and closes it without resetting it: closing a
// socket over request bytes it has not read sends a reset, which may reach the client before it has
// read the answer and erase it. So the bytes that came already are read and dropped before the
// answer; while `closing` holds a place, the reading goes on until the client closes or a short
// deadline passes, for bytes still on their way. Without a place the socket is closed at once.
void RefuseBusy(boost::asio::ip::tcp::socket socket, ConnectionQuota::Ticket closing);
