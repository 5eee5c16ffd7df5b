#pragma once
// A dialog laid out in twips that may grow beyond that size: the controls that can
// use the room follow the dialog's right or bottom edge, the others keep their place.
// The laid-out size is the least, and at it every control is where the twips put it.
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class DialogGrowth final : public QObject {
 public:
  // The dialog's present size becomes its least; it grows in the directions given
  // and keeps its size in the others.
  DialogGrowth(QDialog& dialog, Qt::Orientations grows);

  // The edges of control that move with the dialog's right and bottom edges, from
  // its present place: Qt::RightEdge widens it, Qt::LeftEdge | Qt::RightEdge moves it
  // right, and the same for the bottom. A control inside a group that grows follows
  // the group's edges, which grow as much.
  void Follow(QWidget* control, Qt::Edges edges);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Follower {
    QPointer<QWidget> control;
    QRect laidOut;
    Qt::Edges edges;
  };
  void Place();

  QDialog& dialog_;
  QSize laidOut_;
  std::vector<Follower> followers_;
};
