/*
 * Builds a box of radio buttons whose ids in the button group are their positions, from 0 upward,
 * so the checked id serves directly as the item index and is -1 when none is checked.
 */
#include "app/GrupoOpcoes.h"

#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& nome, const QString& titulo, const QStringList& itens, QWidget* parent)
    : QGroupBox(titulo, parent), FGrupo(new QButtonGroup(this)) {
  setObjectName(nome);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(2);
  int i = 0;
  for (const QString& item : itens) {
    auto* botao = new QRadioButton(item, this);
    botao->setObjectName(nome + "_" + QString::number(i));
    FGrupo->addButton(botao, i++);
    layout->addWidget(botao);
  }
  connect(FGrupo, &QButtonGroup::idClicked, this, &TRadioGroup::ItemEscolhido);
}

int TRadioGroup::ItemIndex() const { return FGrupo->checkedId(); }

void TRadioGroup::SetItemIndex(int indice) {
  if (indice >= Count()) indice = Count() - 1;
  if (indice < 0) {
    if (QAbstractButton* marcado = FGrupo->checkedButton()) {
      // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
      // that one call.
      FGrupo->setExclusive(false);
      marcado->setChecked(false);
      FGrupo->setExclusive(true);
    }
    return;
  }
  FGrupo->button(indice)->setChecked(true);
}
