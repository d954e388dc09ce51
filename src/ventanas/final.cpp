// The ending window.
#include "final.h"

#include "estilo.h"
#include "ui_final.h"
#include "ventana.h"

namespace zw {

Final::Final(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Final>())
{
    ui->setupUi(this);
    prepararVentana(this);
    QFont titular = fuenteDialogo();
    titular.setBold(true);
    titular.setItalic(true);
    ui->Label1->setFont(titular);
    ui->Label6->setFont(fuenteGrande());

    connect(ui->Command1, &QPushButton::clicked, this, &Final::salir);
    // The button has the focus when the window opens, and a reader says its
    // description with it: the ending's text, heard without looking for it.
    QStringList texto;
    for (const QLabel *l : findChildren<QLabel *>())
        if (!l->text().isEmpty())
            texto << l->text();
    ui->Command1->setAccessibleDescription(texto.join(QLatin1Char(' ')));
    ui->Command1->setFocus();
}

Final::~Final() = default;

} // namespace zw
