#include "contentserver/ContentHandler.h"

#include "contentserver/AtomicFile.h"
#include "contentserver/ConstantTime.h"
#include "contentserver/ContentFile.h"
#include "contentserver/ContentPath.h"
#include "contentserver/CounterUpdates.h"
#include "server/ServerProtocol.h"

#include <algorithm>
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
    // Every counter update reads nothing and writes a whole file, so one lock for all writers suffices.
    std::mutex writers;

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
        const auto* action = FieldValue(form, "action");
        if (action == nullptr)
            return Refusal(400);
        const std::lock_guard lock(writers);
        const auto current = ReadContentFile(folder, std::string(update.counterFile));
        if (!update.accepts(*action, current.value_or("")))
            return Refusal(400);
        if (!ReplaceFileAtomically(folder / update.counterFile, *action))
            return Refusal(500);
        return Answer(200, "OK");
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
    // offline start. Only the updates change anything.
    if (const auto* update = FindCounterUpdate(path.name)) {
        if (!isPost)
            return Refusal(405);
        if (!state_->Authorised(request.form))
            return Refusal(401);
        return state_->Update(*update, request.form);
    }
    return state_->Serve(path.name);
}
