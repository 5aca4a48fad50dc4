/// The failures that the SDK raises and catches within itself.
#pragma once

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorix {

class QSdkException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SequenceException : public QSdkException {
 public:
  using QSdkException::QSdkException;
};

class SequenceCancelException : public SequenceException {
 public:
  SequenceCancelException() : SequenceException("The sequence was cancelled") {}
};

/// The failures of work that ran side by side.
class AggregateException : public QSdkException {
 public:
  explicit AggregateException(std::vector<std::exception_ptr> inner)
      : QSdkException("One or more failures occurred"), failures(std::move(inner)) {}

  std::vector<std::exception_ptr> failures;
};

}  // namespace quorix
