// The leaderboard answer decoder: what counts as success, and the code every other answer gets.
#include <gtest/gtest.h>

#include <string>

#include "engine/HttpRequest.h"
#include "game/services/ServiceAnswer.h"

using game::ServiceAnswer;

TEST(ServiceAnswer, DecodesSuccessFailureAndEveryUnreadableAnswer) {
    struct Case {
        std::string text;
        bool ok;
        const char* code;
        // Null where just the code is compared.
        const char* message;
    };
    // `rr` has to be the text true; the boolean and TRUE both fail. A numeric `rc` becomes text,
    // so 7 gives "7", and a missing or empty one gives no_code. The last row is 1048577 blanks,
    // one over 1 << 20: it gets too_large where a few blanks get empty_answer, so the size is
    // judged before the content.
    const Case cases[] = {
        {R"({"rr":"true","data":{"t":"abc"}})", true, "", ""},
        {R"({"rr":"false","rc":"iv","data":"invalid token"})", false, "iv", "invalid token"},
        // Only the text "true" is success.
        {R"({"rr":true,"data":{"t":"abc"}})", false, "no_code", R"({"t":"abc"})"},
        {R"({"rr":"TRUE","rc":"x","data":{}})", false, "x", "{}"},
        {R"({"rr":"false","rc":7,"data":12})", false, "7", "12"},
        {R"({"rr":"false","rc":"","data":null})", false, "no_code", ""},
        {R"({"rr":"false"})", false, "no_code", ""},
        {R"({"rr":"true"})", false, "bad_answer", "the answer's data is not an object"},
        {R"({"rr":"true","data":"ok"})", false, "bad_answer", "the answer's data is not an object"},
        {"", false, "empty_answer", "the answer is empty"},
        {" \r\n\t", false, "empty_answer", "the answer is empty"},
        {"<html>oops</html>", false, "bad_answer", nullptr},
        {R"({"rr":"true","data":{)", false, "bad_answer", nullptr},
        {R"(["rr","true"])", false, "bad_answer", "the answer is not a JSON object"},
        {"\"true\"", false, "bad_answer", "the answer is not a JSON object"},
        {std::string(64, '['), false, "bad_answer", nullptr},
        {std::string((size_t{1} << 20) + 1, ' '), false, "too_large", nullptr},
    };
    for (const Case& c : cases) {
        ServiceAnswer a = ServiceAnswer::Decode(c.text);
        // Keeps the megabyte row from flooding a failure message.
        std::string shown = c.text.substr(0, 60);
        EXPECT_EQ(a.ok, c.ok) << shown;
        EXPECT_EQ(a.code, c.code) << shown;
        // Comparing a std::string with a null pointer is undefined, so the null rows skip this.
        if (c.message) {
            EXPECT_EQ(a.message, c.message) << shown;
        }
        if (!c.ok) {
            EXPECT_FALSE(a.code.empty()) << shown;
        }
    }
    // The table above does not look at `data`; this reads a text and a number back from it.
    ServiceAnswer ok = ServiceAnswer::Decode(R"({"rr":"true","data":{"t":"abc","s":250}})");
    ASSERT_TRUE(ok.ok);
    EXPECT_EQ(ok.data.Find("t")->String(), "abc");
    EXPECT_EQ(ok.data.Find("s")->Int(), 250);
}

TEST(ServiceAnswer, ATransportFailureKeepsTheClientsCodeWhateverTheBody) {
    engine::HttpResponse status;
    status.status = 500;
    status.error = engine::HttpError::Status;
    status.message = "HTTP 500";
    // Taken alone this body would decode as success, so the result shows that the transport error
    // is judged first.
    status.body = R"({"rr":"true","data":{}})";
    ServiceAnswer a = ServiceAnswer::FromResponse(status);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.code, "http_status");
    EXPECT_EQ(a.message, "HTTP 500");

    engine::HttpResponse fine;
    fine.ok = true;
    fine.status = 200;
    fine.body = R"({"rr":"true","data":{"msg":"hi"}})";
    // With the transport fine, the body decides.
    EXPECT_TRUE(ServiceAnswer::FromResponse(fine).ok);
}
