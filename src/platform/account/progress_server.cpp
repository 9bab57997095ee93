/*
 * Sends the get, set and delete requests as form posts through the request manager and turns each
 * answer into an outcome for the caller's callback. A body is JSON whose status tells success from
 * error, and a found record lies in `data` as text, so it is parsed a second time. A request
 * without an answer reaches the same callback, as `NO_ANSWER` for a read and as false for the
 * other two.
 */
#include "platform/account/progress_server.h"

#include "core/services/service_locator.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "host/game_server.h"
#include "host/host.h"
#include "platform/account/request_manager.h"

namespace loramel {
namespace {

void Post(const Owner& owner, const char* endpoint, const WebFields& fields,
          std::function<void(const std::string&)> onSuccess = {}, Action onFailure = {}) {
  Service<RequestManager>().SendWebRequest(owner, Host::Get().server->BaseUrl() + endpoint, fields, RequestType::POST,
                                           std::move(onSuccess), std::move(onFailure));
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Matches anywhere in the status and in either case, so "DB Error" counts as well as "error". A
// missing status throws, which both callers catch.
bool IsError(const Json& answer) { return Contains(ToLowerAscii(answer.at("status").get<std::string>()), "error"); }

// Whether the body of an answer that carries no record says that the request was done.
bool ReadStatus(const std::string& body, std::string_view context) {
  try {
    return !IsError(Json::parse(body));
  } catch (const Json::exception& error) {
    ReportRecovered(context, error.what());
    return false;
  }
}

}  // namespace

ProgressAnswer ProgressServer::ReadProgress(const std::string& body) {
  try {
    const Json answer = Json::parse(body);
    if (!IsError(answer)) return {ProgressAnswer::FOUND, DataBaseUser::FromJson(answer.at("data").get<std::string>())};
    const std::string message = answer.at("message");
    // Unlike the status, the message is matched with its exact capitals.
    if (Contains(message, "UserID not found.")) return {ProgressAnswer::NOT_FOUND};
    return {Contains(message, "DB error") ? ProgressAnswer::DATABASE_ERROR : ProgressAnswer::OTHER_ERROR};
  } catch (const std::exception& error) {
    // A missing `data` or `message`, or a number where the record needs text, ends here as
    // `UNREADABLE`, which tells the caller nothing about whether a record exists.
    ReportRecovered("Load User Error", error.what());
    return {ProgressAnswer::UNREADABLE};
  }
}

bool ProgressServer::ReadDeletion(const std::string& body) { return ReadStatus(body, "Delete User Error"); }

void ProgressServer::Get(const Owner& owner, const std::string& userId,
                         std::function<void(const ProgressAnswer&)> onAnswer) {
  const auto onBody = [onAnswer](const std::string& body) { onAnswer(ReadProgress(body)); };
  Post(owner, "get.php", {{"id", userId}}, onBody, [onAnswer] { onAnswer({}); });
}

void ProgressServer::Set(const Owner& owner, const std::string& userId, const DataBaseUser& record,
                         std::function<void(bool)> onAnswer) {
  const WebFields fields = {{"id", userId}, {"data", record.ToJson()}};
  // Measured on the encoded form, which is longer than the JSON: a quotation mark is one byte
  // there but three as %22.
  if (const size_t bytes = EncodeForm(fields).size(); bytes > MAX_FORM_BYTES) {
    ReportRecovered("Save User Error", fmt::format("The record takes {} bytes, more than the server takes.", bytes));
    // Here the callback runs before `Set` returns, not later as with a sent request.
    return Invoke(onAnswer, false);
  }
  const auto onBody = [onAnswer](const std::string& body) { onAnswer(ReadStatus(body, "Save User Error")); };
  Post(owner, "set.php", fields, onBody, [onAnswer] { onAnswer(false); });
}

void ProgressServer::Delete(const Owner& owner, const std::string& userId, std::function<void(bool)> onAnswer) {
  const auto onBody = [onAnswer](const std::string& body) { onAnswer(ReadDeletion(body)); };
  Post(owner, "delete.php", {{"id", userId}}, onBody, [onAnswer] { onAnswer(false); });
}

}  // namespace loramel
