/*
 * Builds a fixed-size banner with a caption above a message label. The message label starts
 * without text, so the window reports nothing until lblStatus is set.
 */
#include "app/uStatus.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

TfrmStatus::TfrmStatus(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("frmStatus");
  setFixedSize(481, 53);
  setStyleSheet("TfrmStatus { background: white; }");

  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  auto* painel = new QFrame(this);
  painel->setObjectName("pnlStatus");
  // The selector ties the style to the object name set just above. Without it the black background
  // and the border would also pass down to the labels inside the panel.
  painel->setStyleSheet("#pnlStatus { background: black; border: 2px solid black; }");
  fora->addWidget(painel);

  auto* dentro = new QVBoxLayout(painel);
  dentro->setContentsMargins(2, 2, 2, 2);
  dentro->setSpacing(0);
  lbl1 = new QLabel("Status do componente ROZodIvavuv", painel);
  lbl1->setObjectName("lbl1");
  lbl1->setFixedHeight(17);
  lbl1->setAlignment(Qt::AlignCenter);
  lbl1->setStyleSheet("background: silver; color: white; font-family: Tahoma; font-size: 13px;");
  lblStatus = new QLabel(painel);
  lblStatus->setObjectName("lblStatus");
  lblStatus->setAlignment(Qt::AlignCenter);
  lblStatus->setStyleSheet("background: grey; color: white;");
  dentro->addWidget(lbl1);
  dentro->addWidget(lblStatus, 1);
}
