/*
 * Checks the one-line text form of a StartRequest, which carries a number to call or nothing, and
 * the reading of desktop action names. The two readers differ on unknown input: DecodeStartRequest
 * falls back to the empty request, StartRequestOfAction gives nullopt.
 */
#include "StartRequest.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

TEST(StartRequestTest, ARequestGoesOverAsOneLineAndBackAsItWas) {
    for (const auto& request : {StartRequest{}, StartRequest{"144"}, StartRequest{"112"}}) {
        const auto line = EncodeStartRequest(request);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_EQ(DecodeStartRequest(line), request) << line;
    }
}

TEST(StartRequestTest, ALineThatIsNoCallAsksOnlyForTheFront) {
    // The match is exact: capitals, a leading blank or an absent number each spoil it.
    for (const std::string_view line : {"", "front", "call", "call ", "CALL 144", " call 144", "144"})
        EXPECT_EQ(DecodeStartRequest(line), StartRequest{}) << line;
}

TEST(StartRequestTest, TheDesktopEntrysCallActionsAskForTheirNumber) {
    EXPECT_EQ(StartRequestOfAction("call-144"), StartRequest{"144"});
    EXPECT_EQ(StartRequestOfAction("call-112"), StartRequest{"112"});
    for (const std::string_view action : {"", "call-", "call", "call 144", "Rettung144", "front", "quit"})
        EXPECT_EQ(StartRequestOfAction(action), std::nullopt) << action;
}

} // namespace
