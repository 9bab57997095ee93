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

bool IsError(const Json& answer) { return Contains(ToLowerAscii(answer.at("status").get<std::string>()), "error"); }

}  // namespace

ProgressAnswer ProgressServer::ReadProgress(const std::string& body) {
  try {
    const Json answer = Json::parse(body);
    if (!IsError(answer)) return {ProgressAnswer::FOUND, DataBaseUser::FromJson(answer.at("data").get<std::string>())};
    const std::string message = answer.at("message");
    if (Contains(message, "UserID not found.")) return {ProgressAnswer::NOT_FOUND};
    return {Contains(message, "DB error") ? ProgressAnswer::DATABASE_ERROR : ProgressAnswer::OTHER_ERROR};
  } catch (const std::exception& error) {
    ReportRecovered("Load User Error", error.what());
    return {ProgressAnswer::UNREADABLE};
  }
}

bool ProgressServer::ReadDeletion(const std::string& body) {
  try {
    return !IsError(Json::parse(body));
  } catch (const Json::exception& error) {
    ReportRecovered("Delete User Error", error.what());
    return false;
  }
}

void ProgressServer::Get(const Owner& owner, const std::string& userId,
                         std::function<void(const ProgressAnswer&)> onAnswer) {
  const auto onBody = [onAnswer](const std::string& body) { onAnswer(ReadProgress(body)); };
  Post(owner, "get.php", {{"id", userId}}, onBody, [onAnswer] { onAnswer({}); });
}

void ProgressServer::Set(const Owner& owner, const std::string& userId, const DataBaseUser& record) {
  try {
    Post(owner, "set.php", {{"id", userId}, {"data", record.ToJson()}});
  } catch (const Json::exception& error) {
    ReportRecovered("Save User Error", error.what());
  }
}

void ProgressServer::Delete(const Owner& owner, const std::string& userId, std::function<void(bool)> onAnswer) {
  const auto onBody = [onAnswer](const std::string& body) { onAnswer(ReadDeletion(body)); };
  Post(owner, "delete.php", {{"id", userId}}, onBody, [onAnswer] { onAnswer(false); });
}

}  // namespace loramel
