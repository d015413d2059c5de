#include "contentserver/ContentHandler.h"

#include "contentserver/AtomicFile.h"
#include "contentserver/ConstantTime.h"
#include "contentserver/ContentFile.h"
#include "contentserver/ContentPath.h"
#include "contentserver/CounterUpdates.h"
#include "server/ServerProtocol.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

namespace {

constexpr std::string_view TextType = "text/plain; charset=utf-8";
constexpr std::string_view PngType = "image/png";

ContentResponse Answer(int status, std::string body) {
    return {status, std::string(TextType), std::move(body)};
}

ContentResponse Refusal(int status) {
    switch (status) {
    case 400:
        return Answer(status, "Bad Request");
    case 401:
        return Answer(status, "Unauthorized");
    case 404:
        return Answer(status, "Not Found");
    case 405:
        return Answer(status, "Method Not Allowed");
    case 409:
        return Answer(status, "Conflict");
    case 413:
        return Answer(status, "Payload Too Large");
    default:
        return Answer(status, "Internal Server Error");
    }
}

const std::string* FieldValue(const Form& form, std::string_view name) {
    const auto found = std::ranges::find(form, name, &FormField::name);
    return found == form.end() ? nullptr : &found->value;
}

} // namespace

struct ContentHandler::State {
    std::filesystem::path folder;
    ServerCredentials credentials;
    ContentServerLimits limits;
    // Every change of a counter file, posted whole or raised from what is stored, happens under that
    // file's lock: an increment's read and write then see no other change of the file in between, and
    // none is lost. The three files change independently. Filled once, before any request.
    std::map<std::string, std::mutex, std::less<>> counterLocks;

    std::mutex& LockOf(std::string_view counterFile) { return counterLocks.find(counterFile)->second; }

    bool Authorised(const Form& form) const {
        const auto* username = FieldValue(form, "username");
        const auto* password = FieldValue(form, "password");
        if (username == nullptr || password == nullptr || credentials.password.empty())
            return false;
        // Both are compared in full, so the answer's timing tells nothing of which one differed.
        const bool usernameMatches = ConstantTimeEquals(*username, credentials.username);
        const bool passwordMatches = ConstantTimeEquals(*password, credentials.password);
        return usernameMatches && passwordMatches;
    }

    ContentResponse Update(const CounterUpdate& update, const Form& form) {
        const auto* action = FieldValue(form, ServerProtocol::ActionField);
        if (action == nullptr)
            return Refusal(400);
        const std::lock_guard lock(LockOf(update.counterFile));
        const auto current = ReadContentFile(folder, std::string(update.counterFile));
        if (!update.accepts(*action, current.value_or("")))
            return Refusal(400);
        if (!ReplaceFileAtomically(folder / update.counterFile, *action))
            return Refusal(500);
        return Answer(200, "OK");
    }

    // Answers with the counter file's new text; 409 when the stored text has no count to raise.
    ContentResponse Increment(const CounterIncrement& increment, const Form& form) {
        const auto* value = FieldValue(form, increment.field);
        if (value == nullptr || !increment.accepts(*value))
            return Refusal(400);
        const std::lock_guard lock(LockOf(increment.counterFile));
        const auto file = folder / increment.counterFile;
        auto current = ReadContentFile(folder, std::string(increment.counterFile));
        std::error_code missing;
        // A counter file not there yet starts empty; one that is there but unreadable is not reset.
        if (!current &&
            std::filesystem::symlink_status(file, missing).type() != std::filesystem::file_type::not_found)
            return Refusal(500);
        auto raised = increment.raised(current.value_or(""), *value);
        if (!raised)
            return Refusal(409);
        if (!ReplaceFileAtomically(file, *raised))
            return Refusal(500);
        return Answer(200, std::move(*raised));
    }

    ContentResponse Serve(const std::string& name) const {
        const auto extension = std::filesystem::path(name).extension();
        if (extension != ".txt" && extension != ".png")
            return Refusal(404);
        auto content = ReadContentFile(folder, name);
        if (!content)
            return Refusal(404);
        return {200, std::string(extension == ".png" ? PngType : TextType), std::move(*content)};
    }
};

ContentHandler::ContentHandler(std::filesystem::path root, ServerCredentials credentials,
                               ContentServerLimits limits)
    : state_(std::make_unique<State>()) {
    state_->folder = std::move(root) / ServerProtocol::Folder.substr(1);
    state_->credentials = std::move(credentials);
    state_->limits = limits;
    for (const auto counterFile : CounterFiles())
        state_->counterLocks[std::string(counterFile)];
}

ContentHandler::~ContentHandler() = default;

ContentResponse ContentHandler::Handle(const ContentRequest& request) {
    const bool isPost = request.method == "POST";
    if (!isPost && request.method != "GET")
        return Refusal(405);
    if (request.bodyBytes > state_->limits.maxBodyBytes)
        return Refusal(413);
    const auto path = ResolveContentPath(request.target);
    if (path.refusal != 0)
        return Refusal(path.refusal);
    // Reading needs no credentials, by GET or POST: the app posts its reads without them after an
    // offline start. Only the updates and increments change anything.
    const auto* update = FindCounterUpdate(path.name);
    const auto* increment = FindCounterIncrement(path.name);
    if (update != nullptr || increment != nullptr) {
        if (!isPost)
            return Refusal(405);
        if (!state_->Authorised(request.form))
            return Refusal(401);
        return update != nullptr ? state_->Update(*update, request.form)
                                 : state_->Increment(*increment, request.form);
    }
    return state_->Serve(path.name);
}
