/*
 * Lets a fixed dialog be enlarged by filtering its resize events and shifting registered controls
 * by the extra size. Create it after the dialog has its final size and call Follow once each
 * control is in place, since both are recorded as the reference.
 */
#include "settings/ui/DialogGrowth.h"

#include <QEvent>
#include <QWidget>

// The dialog becomes the parent and deletes this object, so callers need not keep the pointer.
DialogGrowth::DialogGrowth(QDialog& dialog, Qt::Orientations grows)
    : QObject(&dialog), dialog_(dialog), laidOut_(dialog.size()) {
  dialog.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
  dialog.setMinimumSize(laidOut_);
  dialog.setMaximumSize(grows & Qt::Horizontal ? QWIDGETSIZE_MAX : laidOut_.width(),
                        grows & Qt::Vertical ? QWIDGETSIZE_MAX : laidOut_.height());
  dialog.installEventFilter(this);
}

void DialogGrowth::Follow(QWidget* control, Qt::Edges edges) {
  followers_.push_back({control, control->geometry(), edges});
}

bool DialogGrowth::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &dialog_ && event->type() == QEvent::Resize) Place();
  return QObject::eventFilter(watched, event);
}

void DialogGrowth::Place() {
  // Always from the laid-out places, so that the default size gives them back exactly.
  const QSize more = dialog_.size() - laidOut_;
  const auto moved = [](Qt::Edges edges, Qt::Edge edge, int by) { return edges & edge ? by : 0; };
  for (const Follower& f : followers_) {
    // The pointer turns null when a control is deleted before the dialog.
    if (!f.control) continue;
    const QRect& r = f.laidOut;
    // With a dialog 40 pixels wider than laid out, RightEdge alone adds 40 to the width, while
    // both side edges shift the control by 40.
    f.control->setGeometry(QRect(QPoint(r.left() + moved(f.edges, Qt::LeftEdge, more.width()),
                                        r.top() + moved(f.edges, Qt::TopEdge, more.height())),
                                 QPoint(r.right() + moved(f.edges, Qt::RightEdge, more.width()),
                                        r.bottom() + moved(f.edges, Qt::BottomEdge, more.height()))));
  }
}
