/*
 * Turns a coroutine body into an object that ends either done or failed. Start hands Run to the
 * game object, Run awaits the subclass's Body and records the outcome, and Wait looks at it once a
 * frame. Composite sequences await their parts through the same Wait, and a failure or
 * cancellation reaches those parts by way of OnDropOut.
 */
#include "quorix/runtime/sequence.h"

#include "quorix/runtime/q_game_obj.h"
#include "quorix/utils/q_sdk_exception.h"

namespace quorix {

void Sequence::Start() {
  if (std::exchange(_hasStarted, true)) return;
  _routine = QGameObj::Instance().StartRoutine(Run(shared_from_this()));
}

Routine Sequence::Wait() {
  const std::shared_ptr<Sequence> self = shared_from_this();
  Start();
  while (!Done() && !Failed()) co_await NextFrame();
}

void Sequence::Cancel() {
  if (Done() || Failed()) return;
  // Stopping the routine may release the reference that Run holds, so this one keeps the object
  // alive until Fail returns.
  const std::shared_ptr<Sequence> self = shared_from_this();
  // Makes a later Start do nothing, so a sequence cancelled before its start stays unrun.
  _hasStarted = true;
  _routine.Stop();
  Fail(std::make_exception_ptr(SequenceCancelException()));
}

Routine Sequence::Run(std::shared_ptr<Sequence> self) {
  try {
    co_await self->Body();
    self->_isDone = !self->Failed();
  } catch (...) {
    self->Fail(std::current_exception());
  }
}

void Sequence::Fail(std::exception_ptr failure) {
  _exception = std::move(failure);
  OnDropOut();
}

void SequenceWrap::OnDropOut() {
  if (_onDropOut) _onDropOut(Exception());
}

Routine ChainSequence::Body() {
  for (const auto& part : _parts) {
    co_await part->Wait();
    if (part->Failed()) std::rethrow_exception(part->Exception());
  }
}

void ChainSequence::OnDropOut() {
  // Cancel returns at once for parts that have ended, so their outcome stays as it was.
  for (const auto& part : _parts) part->Cancel();
}

Routine MultiSequence::Body() {
  for (const auto& part : _parts) part->Start();
  std::vector<std::exception_ptr> failures;
  for (const auto& part : _parts) {
    co_await part->Wait();
    if (part->Failed()) failures.push_back(part->Exception());
  }
  if (!failures.empty()) throw AggregateException(std::move(failures));
}

Routine WaitForFrame::Body() {
  for (int frame = 0; frame < _frames; ++frame) co_await NextFrame();
}

Routine YieldInstructionSequence::Body() {
  const ::Wait& instruction = *_instruction;
  co_await WaitUntil([&instruction] { return instruction.IsOver(); });
}

}  // namespace quorix
