/*
 * Drives ContentHandler::Handle directly with hand-built requests, without a network, and checks
 * the status, the body and the files left on disk. The helpers build the requests, and the fixture
 * gives each test a fresh content folder with a hidden file, an unserved type, a folder named like
 * a text file and a link to a secret outside. Reads are answered without credentials, while the
 * update and increment scripts need both. Table rows share one folder within a test, so the loops
 * that write rewrite the counter file before each request.
 */
#include "contentserver/ContentHandler.h"

#include "TextFiles.h"
#include "platform/files/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

const ServerCredentials Credentials{"kavelin", "0123456789abcdef"};
const Form RightForm{{"username", "kavelin"}, {"password", "0123456789abcdef"}};

ContentRequest Get(std::string target) {
    return {"GET", std::move(target), {}, 0};
}

// The body size is estimated as each name and value plus two bytes for "=" and "&". The two
// credential fields give 8+7+2 and 8+16+2, 43 in all, far below the fixture's limit of 1024.
ContentRequest Post(std::string target, Form form = RightForm) {
    std::size_t bytes = 0;
    for (const auto& field : form)
        bytes += field.name.size() + field.value.size() + 2;
    return {"POST", std::move(target), std::move(form), bytes};
}

Form WithField(std::string name, std::string value) {
    auto form = RightForm;
    form.push_back({std::move(name), std::move(value)});
    return form;
}

Form WithAction(std::string action) {
    return WithField("action", std::move(action));
}

// The handler takes its path from root, and members are initialised in declaration order, so root
// has to stay declared before handler. The constructor body runs after both, which means the files
// are written once the handler already exists.
class ContentHandlerTest : public testing::Test {
protected:
    ContentHandlerTest() {
        WriteText(folder() / "downloadamount.txt", "5,2,1");
        WriteText(folder() / "adclickedamounts.txt", "Optik,2");
        WriteText(folder() / "regionamounts.txt", "");
        // The literal is split because a hex escape takes in every hex digit that follows: without
        // the break, the "c" of "ckerei" would become part of \xA4.
        WriteText(folder() / "B\xC3\xA4"
                             "ckerei Maier.png",
                  "\x89PNG-bytes");
        WriteText(folder() / ".hidden.txt", "hidden");
        WriteText(folder() / "notes.md", "not content");
        WriteText(root.Path() / "secret.txt", "outside");
        std::filesystem::create_directories(folder() / "sub.txt");
        std::filesystem::create_symlink("../secret.txt", folder() / "link.txt");
    }

    std::filesystem::path folder() const { return root.Path() / "kavelinapp"; }

    TemporaryFolder root;
    ContentHandler handler{root.Path(), Credentials, {1024}};
};

TEST_F(ContentHandlerTest, ServesFilesToGetAndPostWithTheirContentType) {
    const auto got = handler.Handle(Get("/kavelinapp/downloadamount.txt"));
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "5,2,1");
    EXPECT_EQ(got.contentType, "text/plain; charset=utf-8");

    const auto posted = handler.Handle(Post("/kavelinapp/adclickedamounts.txt"));
    EXPECT_EQ(posted.status, 200);
    EXPECT_EQ(posted.body, "Optik,2");

    // The app escapes a banner's name; the file is found by the decoded name.
    const auto banner = handler.Handle(Post("/kavelinapp/B%C3%A4ckerei%20Maier.png"));
    EXPECT_EQ(banner.status, 200);
    EXPECT_EQ(banner.body, "\x89PNG-bytes");
    EXPECT_EQ(banner.contentType, "image/png");
}

TEST_F(ContentHandlerTest, EveryUpdateNeedsBothCredentialsInFull) {
    struct Row {
        const char* what;
        Form form;
        int status;
    };
    // The wrong values are close to the right ones: one last character changed, one missing, one
    // added, one letter in another case. A comparison that stops at the shorter length or ignores
    // case would let one of them pass.
    const std::vector<Row> rows = {
        {"right", RightForm, 200},
        {"wrong password", {{"username", "kavelin"}, {"password", "0123456789abcdeX"}}, 401},
        {"password a prefix", {{"username", "kavelin"}, {"password", "0123456789abcde"}}, 401},
        {"password longer", {{"username", "kavelin"}, {"password", "0123456789abcdef0"}}, 401},
        {"wrong username", {{"username", "kaveliN"}, {"password", "0123456789abcdef"}}, 401},
        {"no password", {{"username", "kavelin"}}, 401},
        {"empty password", {{"username", "kavelin"}, {"password", ""}}, 401},
        {"no fields", {}, 401},
    };
    for (const auto& row : rows) {
        // Both scripts share one expectation: the update stores its action as it is, and the
        // increment on an empty file starts Pongau at 1, so each ends with "Pongau,1".
        for (const auto& [script, field] :
             {std::pair{"updateregionamounts.php", FormField{"action", "Pongau,1"}},
              std::pair{"incrementregionamount.php", FormField{"name", "Pongau"}}}) {
            auto form = row.form;
            form.push_back(field);
            // Without this reset the increment would find the text the update has just stored and
            // end with "Pongau,2".
            WriteText(folder() / "regionamounts.txt", "");
            EXPECT_EQ(handler.Handle(Post(std::string("/kavelinapp/") + script, form)).status, row.status)
                << row.what << " " << script;
            EXPECT_EQ(ReadText(folder() / "regionamounts.txt"), row.status == 200 ? "Pongau,1" : "")
                << row.what << " " << script;
        }
    }
}

// After an offline start the app posts its reads without credentials: they are answered like a GET.
TEST_F(ContentHandlerTest, ReadsNeedNoCredentialsByPostEither) {
    for (const Form& form : {Form{}, Form{{"username", "kavelin"}, {"password", "guess"}}}) {
        const auto text = handler.Handle(Post("/kavelinapp/adclickedamounts.txt", form));
        EXPECT_EQ(text.status, 200);
        EXPECT_EQ(text.body, "Optik,2");
        EXPECT_EQ(handler.Handle(Post("/kavelinapp/B%C3%A4ckerei%20Maier.png", form)).status, 200);
        // The answer is 404 and not 401, even with a wrong password, since a read does not look at
        // the credentials.
        EXPECT_EQ(handler.Handle(Post("/kavelinapp/missing.txt", form)).status, 404);
    }
}

TEST_F(ContentHandlerTest, RefusesEveryTargetOutsideTheContentFolder) {
    struct Row {
        const char* target;
        int status;
    };
    // A name that holds a separator, a backslash, a NUL or a broken escape once decoded, or that
    // is "..", gets 400. A well-formed target that names nothing to serve gets 404, the same
    // answer for a hidden file, an unserved type, a folder and a missing file.
    const Row rows[] = {
        {"/kavelinapp/../secret.txt", 400},
        {"/kavelinapp/%2e%2e/secret.txt", 400},
        {"/kavelinapp/%2e%2e%2fsecret.txt", 400},
        {"/kavelinapp/%2E%2E%2Fsecret.txt", 400},
        {"/kavelinapp/..%5csecret.txt", 400},
        {"/kavelinapp/%2Fetc%2Fpasswd", 400},
        {"/kavelinapp/..", 400},
        {"/kavelinapp/downloadamount.txt%00.png", 400},
        {"/kavelinapp/bad%zzescape.txt", 400},
        {"/kavelinapp/%252e%252e%252fsecret.txt", 404}, // decoded once: a literal, missing name
        {"/secret.txt", 404},
        {"/etc/passwd", 404},
        {"secret.txt", 404},
        {"/kavelinapp", 404},
        {"/kavelinapp/", 404},
        {"/kavelinapp/.hidden.txt", 404},
        {"/kavelinapp/notes.md", 404},
        {"/kavelinapp/sub.txt", 404},
        {"/kavelinapp/missing.txt", 404},
        {"/kavelinapp/link.txt", 404}, // a link that leads out of the folder
    };
    for (const auto& row : rows) {
        // The post carries the right credentials, so the rows also show that a valid login opens
        // no further path.
        for (const auto& request : {Get(row.target), Post(row.target)}) {
            const auto response = handler.Handle(request);
            EXPECT_EQ(response.status, row.status) << request.method << " " << row.target;
            // The secret file's text is "outside", so a leak is noticed even if the status is the
            // expected one.
            EXPECT_EQ(response.body.find("outside"), std::string::npos) << row.target;
        }
    }
}

TEST_F(ContentHandlerTest, CounterUpdatesReplaceTheFileWithAValidText) {
    struct Row {
        const char* script;
        const char* file;
        std::string action;
        int status;
    };
    // The download text needs exactly three counts, none negative, so "6,2" and "6,2,1,9" both
    // fail. The other two files hold "name,count" records separated by ";", where an empty list
    // and a closing ";" are accepted.
    const Row rows[] = {
        {"updatedownloadamount.php", "downloadamount.txt", "6,2,1", 200},
        {"updatedownloadamount.php", "downloadamount.txt", "6,2", 400},
        {"updatedownloadamount.php", "downloadamount.txt", "6,2,1,9", 400},
        {"updatedownloadamount.php", "downloadamount.txt", "6,zwei,1", 400},
        {"updatedownloadamount.php", "downloadamount.txt", "", 400},
        {"updatedownloadamount.php", "downloadamount.txt", "6,-2,1", 400},
        {"updateadclickedamounts.php", "adclickedamounts.txt", "Optik,3;Kavelin,1", 200},
        {"updateadclickedamounts.php", "adclickedamounts.txt", "", 200},
        {"updateadclickedamounts.php", "adclickedamounts.txt", "Optik,drei", 400},
        {"updateadclickedamounts.php", "adclickedamounts.txt", "Optik", 400},
        {"updateregionamounts.php", "regionamounts.txt", "Pongau,1;", 200},
        {"updateregionamounts.php", "regionamounts.txt", "Pongau;Lungau,1", 400},
        {"updateregionamounts.php", "regionamounts.txt", "Pongau,-1", 400},
        {"updateregionamounts.php", "regionamounts.txt", "Pongau, -1,x", 400},
    };
    for (const auto& row : rows) {
        const auto path = folder() / row.file;
        // No action in the table equals "before", so an untouched file can be told from a replaced
        // one.
        WriteText(path, "before");
        const auto response =
            handler.Handle(Post(std::string("/kavelinapp/") + row.script, WithAction(row.action)));
        EXPECT_EQ(response.status, row.status) << row.script << " " << row.action;
        // An accepted action is stored unchanged: "Pongau,1;" keeps its closing ";", unlike the
        // result of an increment.
        EXPECT_EQ(ReadText(path), row.status == 200 ? row.action : "before")
            << row.script << " " << row.action;
        if (row.status == 200) {
            EXPECT_EQ(response.body, "OK");
        }
    }
    // The update replaced the file and left no temporary file behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        EXPECT_TRUE(!entry.path().filename().string().starts_with('.') ||
                    entry.path().filename() == ".hidden.txt")
            << entry.path();

    EXPECT_EQ(handler.Handle(Post("/kavelinapp/updatedownloadamount.php")).status, 400); // no action
    EXPECT_EQ(handler.Handle(Get("/kavelinapp/updatedownloadamount.php")).status, 405);
    EXPECT_EQ(handler.Handle(Post("/kavelinapp/other.php", WithAction("1,2,3"))).status, 404);
}

// An increment raises one count of what is stored and answers with the file's new text. A name that
// would split its record is refused with 400, a stored count that cannot be raised with 409; neither
// changes the file.
TEST_F(ContentHandlerTest, IncrementsRaiseOneCountOfTheStoredText) {
    struct Row {
        const char* script;
        const char* file;
        std::string stored;
        Form fields; // after the credentials
        int status;
        std::string after;
    };
    // The system text picks the count: Android the first, iPhone the second, Windows the third.
    // Linux raises none but still gets 200, and the text is tidied: " 5 ,2,1,9" becomes "5,2,1".
    // In "5,zwei,1" Android's own count is readable, yet the bad neighbour leads to 409. Lists are
    // more lenient: "kaputt;Optik,2,x" gives "kaputt;Optik,3", keeping the malformed neighbour and
    // dropping the extra part of the raised record. Names match exactly, so "Bäckerei" is appended
    // with 1 beside "Baeckerei".
    const std::vector<Row> rows = {
        {"incrementdownloadamount.php",
         "downloadamount.txt",
         "5,2,1",
         {{"system", "Android OS 13 / API-33"}},
         200,
         "6,2,1"},
        {"incrementdownloadamount.php",
         "downloadamount.txt",
         "5,2,1",
         {{"system", "iPhone OS 17.2"}},
         200,
         "5,3,1"},
        {"incrementdownloadamount.php", "downloadamount.txt", "", {{"system", "Windows 11"}}, 200, "0,0,1"},
        {"incrementdownloadamount.php",
         "downloadamount.txt",
         " 5 ,2,1,9",
         {{"system", "Linux 6.1"}},
         200,
         "5,2,1"},
        {"incrementdownloadamount.php",
         "downloadamount.txt",
         "5,zwei,1",
         {{"system", "Android 14"}},
         409,
         "5,zwei,1"},
        {"incrementdownloadamount.php", "downloadamount.txt", "5,2,1", {{"action", "6,2,1"}}, 400, "5,2,1"},
        {"incrementadclickedamount.php",
         "adclickedamounts.txt",
         "Baeckerei,4;Optik,2;",
         {{"name", "Optik"}},
         200,
         "Baeckerei,4;Optik,3"},
        {"incrementadclickedamount.php",
         "adclickedamounts.txt",
         "Baeckerei,4",
         {{"name", "Bäckerei"}},
         200,
         "Baeckerei,4;Bäckerei,1"},
        {"incrementadclickedamount.php",
         "adclickedamounts.txt",
         "kaputt;Optik,2,x",
         {{"name", "Optik"}},
         200,
         "kaputt;Optik,3"},
        {"incrementadclickedamount.php",
         "adclickedamounts.txt",
         "Optik,zwei",
         {{"name", "Optik"}},
         409,
         "Optik,zwei"},
        {"incrementadclickedamount.php", "adclickedamounts.txt", "Optik,2", {{"name", ""}}, 400, "Optik,2"},
        {"incrementadclickedamount.php",
         "adclickedamounts.txt",
         "Optik,2",
         {{"name", "Optik,9"}},
         400,
         "Optik,2"},
        {"incrementadclickedamount.php", "adclickedamounts.txt", "Optik,2", {}, 400, "Optik,2"},
        {"incrementregionamount.php", "regionamounts.txt", "", {{"name", "Kufstein"}}, 200, "Kufstein,1"},
        {"incrementregionamount.php",
         "regionamounts.txt",
         "Kufstein,4",
         {{"name", "Pongau;Kufstein"}},
         400,
         "Kufstein,4"},
        {"incrementregionamount.php",
         "regionamounts.txt",
         "Kufstein,4",
         {{"name", "Pongau\n"}},
         400,
         "Kufstein,4"},
    };
    for (const auto& row : rows) {
        const auto path = folder() / row.file;
        WriteText(path, row.stored);
        auto form = RightForm;
        form.insert(form.end(), row.fields.begin(), row.fields.end());
        const auto response = handler.Handle(Post(std::string("/kavelinapp/") + row.script, form));
        EXPECT_EQ(response.status, row.status) << row.script << " on " << row.stored;
        EXPECT_EQ(ReadText(path), row.after) << row.script << " on " << row.stored;
        if (row.status == 200) {
            // An increment answers with the new file text, where an update answers "OK", so the
            // caller learns the stored counts without a second read.
            EXPECT_EQ(response.body, row.after);
        }
    }

    // A missing file counts as an empty list: the increment creates it and starts the name at 1.
    std::filesystem::remove(folder() / "regionamounts.txt");
    EXPECT_EQ(
        handler.Handle(Post("/kavelinapp/incrementregionamount.php", WithField("name", "Pongau"))).status,
        200);
    EXPECT_EQ(ReadText(folder() / "regionamounts.txt"), "Pongau,1");
    EXPECT_EQ(handler.Handle(Get("/kavelinapp/incrementregionamount.php")).status, 405);
}

// A hand-edited record that is malformed blocks no count: records carried over as they are stored
// pass; only what a post adds or changes must be valid.
TEST_F(ContentHandlerTest, CountListsMayCarryOverStoredRecordsAsTheyAre) {
    // One valid record is followed by three malformed ones: no count, a count that is not a
    // number, and a negative count.
    const std::string stored = "Optik,2;kaputt;B\xC3\xA4"
                               "cker,zwei;Alt,-3";
    struct Row {
        const char* what;
        std::string posted;
        int status;
    };
    // Whole records are compared with the stored ones. "Alt,-3" passes because it is stored
    // exactly so, while "Alt,-4" is new and must be valid by itself. "kaputt," contains a stored
    // record but does not equal one, so it is refused.
    const std::vector<Row> rows = {
        {"one raised, the rest as stored",
         "Optik,3;kaputt;B\xC3\xA4"
         "cker,zwei;Alt,-3",
         200},
        {"a malformed one dropped", "Optik,3;Alt,-3", 200},
        {"a new one appended", "Optik,2;kaputt;Kavelin,1", 200},
        {"a stored one changed into another malformed one", "Optik,2;kaputt2", 400},
        {"a new malformed one", "Optik,2;neu", 400},
        {"a new negative count", "Optik,2;Alt,-4", 400},
        {"a stored record only as part of a new one", "Optik,2;kaputt,", 400},
    };
    for (const auto& row : rows) {
        // Accepted rows change the file, so each row starts again from the same stored text;
        // otherwise a record dropped by one row would count as new in the next.
        WriteText(folder() / "adclickedamounts.txt", stored);
        EXPECT_EQ(
            handler.Handle(Post("/kavelinapp/updateadclickedamounts.php", WithAction(row.posted))).status,
            row.status)
            << row.what;
        EXPECT_EQ(ReadText(folder() / "adclickedamounts.txt"), row.status == 200 ? row.posted : stored)
            << row.what;
    }
}

TEST_F(ContentHandlerTest, RefusesOtherMethodsAndOversizedBodies) {
    // Lower-case "get" is refused as well, because method names are case-sensitive.
    for (const char* method : {"PUT", "DELETE", "HEAD", "OPTIONS", "get"})
        EXPECT_EQ(handler.Handle({method, "/kavelinapp/downloadamount.txt", RightForm, 0}).status, 405)
            << method;

    auto big = Post("/kavelinapp/updateadclickedamounts.php", WithAction("Optik,9"));
    // Only the reported size is raised, to one byte above the limit of 1024. The form itself is
    // small and valid, so the refusal can come from bodyBytes alone.
    big.bodyBytes = 1025;
    EXPECT_EQ(handler.Handle(big).status, 413);
    EXPECT_EQ(ReadText(folder() / "adclickedamounts.txt"), "Optik,2");
}

} // namespace
