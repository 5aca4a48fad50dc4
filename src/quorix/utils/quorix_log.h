/// A logger that marks its lines with the colour `T::COLOUR`. It takes a message or a failure.
#pragma once

#include <exception>
#include <string_view>

#include "platform/log.h"
#include "quorix/utils/q_singleton.h"

namespace quorix {

void WriteColoured(LogType type, std::string_view colour, std::string_view message);
/// A bundle of failures gets one line for each.
void WriteColoured(LogType type, std::string_view colour, const std::exception_ptr& failure);

template <class T>
class QuorixLog : public QSingleton<T> {
 public:
  void Info(std::string_view message) const { WriteColoured(LogType::Log, T::COLOUR, message); }
  void Warning(const auto& what) const { WriteColoured(LogType::Warning, T::COLOUR, what); }
  void Error(const auto& what) const { WriteColoured(LogType::Error, T::COLOUR, what); }
};

struct CoreLogger : QuorixLog<CoreLogger> {
  static constexpr std::string_view COLOUR = "#ecbd77";
};

struct AnalyticLogger : QuorixLog<AnalyticLogger> {
  static constexpr std::string_view COLOUR = "#35adcf";
};

}  // namespace quorix
