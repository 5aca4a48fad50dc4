/*
 * Loads and saves the account as a whole JSON file and keeps no copy in memory, so callers load
 * it, change it and save it again.
 */
#include "local/store/local_store_account.h"

#include <system_error>

#include "engine/runtime.h"
#include "platform/files.h"
#include "platform/json/json_record.h"
#include "platform/log.h"
#include "platform/platform.h"

// The JSON functions work from these descriptions; a new field must be listed here to be stored.
BOOST_DESCRIBE_STRUCT(LocalStoreAccount::Payment, (), (transactionId, productId))
BOOST_DESCRIBE_STRUCT(LocalStoreAccount, (), (paymentCount, unconfirmed))

namespace {

std::filesystem::path AccountFile() { return Runtime::Host().dataDir / "local_store.json"; }

}  // namespace

LocalStoreAccount LocalStoreAccount::Load() {
  try {
    LocalStoreAccount account;
    // A missing file reads as "{}", which leaves the defaults. A damaged one throws, and the
    // half-read account is dropped for a fresh one.
    ReadJson(ParseJson(ReadFile(AccountFile()).value_or("{}")), account);
    return account;
  } catch (const JsonError& error) {
    Log::Error("{}: {}", AccountFile().string(), error.what());
    return {};
  }
}

bool LocalStoreAccount::Save() const {
  try {
    WriteFileAtomically(AccountFile(), DumpJson(ToJson(*this)));
    return true;
  } catch (const std::system_error& error) {
    Log::Error("{}", error.what());
    return false;
  }
}
