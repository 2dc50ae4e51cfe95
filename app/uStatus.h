#pragma once
// The status window: a small frameless window that shows what the eSocial component is doing
// while a service runs.
#include <QDialog>

class QLabel;

class TfrmStatus : public QDialog {
  Q_OBJECT
public:
  explicit TfrmStatus(QWidget* parent = nullptr);

  QLabel* lbl1;
  QLabel* lblStatus;
};
