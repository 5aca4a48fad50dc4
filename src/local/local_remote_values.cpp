/*
 * Reports a fetch as done after the set delay; the values themselves are read from the settings
 * only in Activate.
 */
#include "local/local_remote_values.h"

#include "engine/runtime.h"
#include "local/local_answers.h"
#include "platform/platform.h"

void LocalRemoteValues::Fetch(double /*cacheSeconds*/, std::function<void(RemoteFetch)> onDone) {
  const auto answer = [onDone] {
    // Taken when the answer is delivered, not when it was asked for, and cut to whole seconds.
    onDone({.fetchedAt = Runtime::Host().clock->UnixMillis() / 1000});
  };
  LocalAnswers::OnMainThread(answer, Runtime::Host().settings.local.remoteConfigDelay);
}

std::map<std::string, std::string> LocalRemoteValues::Activate() {
  return Runtime::Host().settings.local.remoteConfig;
}
