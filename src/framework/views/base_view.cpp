/*
 * Switches a screen's node on and off, stopping any running animation first; only showing starts a
 * new one.
 */
#include "framework/views/base_view.h"

#include "framework/views/animations/tween_animations.h"

void BaseView::Open() {
  if (!GetNode().IsActive()) OnOpen();
}

void BaseView::OnOpen() {
  anim->OnStop();
  GetNode().SetActive(true);
  anim->OnStart();
}

void BaseView::OnClose() {
  anim->OnStop();
  GetNode().SetActive(false);
}

void BaseView::OnStop() { anim->OnStop(); }
