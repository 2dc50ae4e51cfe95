/*
 * Builds the certificate dialog in code: a grid above a footer strip with two buttons, whose
 * clicks go to QDialog's own reject and accept, so exec() reports the choice. No cell is filled
 * here; the grid is reached through its public pointer.
 */
#include "app/uSelecionarCertificado.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrSelecionarCertificado::TfrSelecionarCertificado(QWidget* parent) : QDialog(parent) {
  setObjectName("frSelecionarCertificado");
  setWindowTitle("Selecionar Certificado");
  resize(668, 238);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // Two rows leave room for the titles in row 0 and one certificate in row 1, so a longer list
  // needs a larger row count first.
  StringGrid1 = new QTableWidget(2, 5, this);
  StringGrid1->setObjectName("StringGrid1");
  // The titles are ordinary cells, so the user can select row 0 as well.
  StringGrid1->horizontalHeader()->setVisible(false);
  StringGrid1->verticalHeader()->setVisible(false);
  StringGrid1->verticalHeader()->setDefaultSectionSize(24);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  StringGrid1->setShowGrid(true);
  StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(StringGrid1, 1);

  auto* rodape = new QFrame(this);
  rodape->setObjectName("Panel1");
  rodape->setFixedHeight(45);
  auto* botoes = new QHBoxLayout(rodape);
  botoes->addStretch(1);
  BitBtn1 = new QPushButton("Cancel", rodape);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton("OK", rodape);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setDefault(true);
  botoes->addWidget(BitBtn1);
  botoes->addWidget(BitBtn2);
  layout->addWidget(rodape);

  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
}
