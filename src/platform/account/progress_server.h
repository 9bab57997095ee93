#pragma once

#include <functional>

#include "engine/base/owner.h"
#include "platform/account/database_user.h"

namespace loramel {

struct ProgressAnswer {
  enum Outcome { FOUND, NOT_FOUND, DATABASE_ERROR, OTHER_ERROR, UNREADABLE, NO_ANSWER };

  Outcome outcome = NO_ANSWER;
  // When it was found.
  DataBaseUser record;
};

// The game server's three requests, with their answers read. What cannot be read is reported.
class ProgressServer {
 public:
  static void Get(const Owner& owner, const std::string& userId, std::function<void(const ProgressAnswer&)> onAnswer);
  // After a failure the next level end uploads again. A record too long for the server's form is not sent at all,
  // and counts as refused.
  static void Set(const Owner& owner, const std::string& userId, const DataBaseUser& record,
                  std::function<void(bool stored)> onAnswer);
  static void Delete(const Owner& owner, const std::string& userId, std::function<void(bool deleted)> onAnswer);

  // The body of an answer to `Get`: a status, and a message or the record as text.
  static ProgressAnswer ReadProgress(const std::string& body);
  // The body of an answer to `Delete`: whether its status is no error.
  static bool ReadDeletion(const std::string& body);
};

}  // namespace loramel
