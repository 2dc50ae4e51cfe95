#pragma once
// A radio group: a captioned box of exclusive options with the index of the chosen one (-1 when
// none is chosen).
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class TRadioGroup : public QGroupBox {
  Q_OBJECT
public:
  TRadioGroup(const QString& nome, const QString& titulo, const QStringList& itens, QWidget* parent = nullptr);

  int ItemIndex() const;
  // An index beyond the last item chooses the last one; below 0 chooses none.
  void SetItemIndex(int indice);
  int Count() const { return static_cast<int>(FGrupo->buttons().size()); }
  QButtonGroup* Grupo() const { return FGrupo; }

signals:
  // The user chose another option.
  void ItemEscolhido(int indice);

private:
  QButtonGroup* FGrupo;
};
