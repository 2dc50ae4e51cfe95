#pragma once
// The certificate picker: a grid of the certificates of the store (serial number, company name,
// CNPJ, expiry, certifying authority) with OK and Cancel.
#include <QDialog>

class QPushButton;
class QTableWidget;

class TfrSelecionarCertificado : public QDialog {
  Q_OBJECT
public:
  explicit TfrSelecionarCertificado(QWidget* parent = nullptr);

  // Row 0 holds the column titles; the certificates start at row 1.
  QTableWidget* StringGrid1;
  QPushButton* BitBtn1;  // Cancel
  QPushButton* BitBtn2;  // OK
};
