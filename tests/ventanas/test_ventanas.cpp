// The title, about and adventure windows, driven through their real controls.
#include "acerca.h"
#include "aplicacion.h"
#include "apoyo.h"
#include "conversacion.h"
#include "empieza.h"
#include "escala.h"
#include "escenas.h"
#include "objetos.h"
#include "estilo.h"
#include "final.h"
#include "imagen.h"
#include "presentacion.h"
#include "reglas.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace zw;
using namespace prueba;

namespace {

// Clicks with the left button at the given point, or at the centre of the widget's rect when none
// is given; a point of (0, 0) counts as null, so it also falls back to the centre.
void clic(QWidget *w, QPoint p = {})
{
    QTest::mouseClick(w, Qt::LeftButton, {}, p.isNull() ? w->rect().center() : p);
}

// Clicks on the viewport, not the list itself, because a list view takes its mouse presses there;
// the point is the centre of the row's on-screen rect, so the row must exist and be laid out.
void clicEnLista(QListWidget *lista, int fila)
{
    const QRect r = lista->visualItemRect(lista->item(fila));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
}

// One data row per zoom step, named with %g, so a step of 1.5 becomes the row "x1.5".
void filasDeZoom()
{
    QTest::addColumn<double>("zoom");
    for (double zoom : escala::pasos())
        QTest::addRow("x%g", zoom) << zoom;
}

// Reads the palette's WindowText colour, which the verb labels change when highlighted.
QColor colorTexto(QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

} // namespace

class TestVentanas : public QObject
{
    Q_OBJECT

private slots:
    // The end counter starts at zero for each test, since several tests compare it with exact
    // counts such as 0, 1 and 2.
    void init()
    {
        finales = 0;
    }
    // Restores zoom 1 after each test, so a zoomed row that fails cannot leave later tests drawn
    // at another scale.
    void cleanup()
    {
        escala::ponerZoom(1);
    }

    // Only the title window shows at start-up; every other window stays hidden and the game begins
    // on scene 1.
    void arrancaEnLaPresentacion()
    {
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        app.arrancar();
        QVERIFY(app.presentacion()->isVisible());
        QCOMPARE(app.presentacion()->objectName(), "Presentacion");
        QCOMPARE(app.presentacion()->windowTitle(), "Zarrapio World");
        QCOMPARE(app.presentacion()->centralWidget()->size(), QSize(577, 421));
        for (QWidget *w : std::initializer_list<QWidget *>{app.empieza(), app.acerca(), app.charrar1(), app.camarero(), app.final()})
            QVERIFY(!w->isVisible());
        QCOMPARE(app.juego().estado()[Palabra::pantalla], 1);
        QVERIFY(!app.juego().iniciado()); // the adventure screen's start-up waits for its first use
    }

    // The menus reach each action only by its mnemonic letter: no action has a shortcut, and the
    // five names split 3 and 2 between the two menus.
    void menuCompleto()
    {
        Aplicacion app;
        const QList<std::pair<const char *, const char *>> acciones = {
            {"jugar", "J&ugar"}, {"acercade", "&Acerca de ..."}, {"salir", "&Salir"},
            {"guardarpartida", "&Guardar Partida"}, {"cargarpartida", "&Cargar partida"},
        };
        for (const auto &[nombre, texto] : acciones) {
            auto *a = app.presentacion()->findChild<QAction *>(nombre);
            QVERIFY2(a, nombre);
            QCOMPARE(a->text(), QString::fromUtf8(texto));
            QVERIFY(a->shortcut().isEmpty());
        }
        auto *juego = app.presentacion()->findChild<QMenu *>("juego");
        auto *partida = app.presentacion()->findChild<QMenu *>("partida");
        QVERIFY(juego && partida);
        QCOMPARE(juego->title(), "&Juego");
        QCOMPARE(partida->title(), "&Partida");
        QCOMPARE(juego->actions().size(), 3);
        QCOMPARE(partida->actions().size(), 2);
    }

    // Leaving through the "Menú" label and playing again keeps the scene, the inventory and the
    // reply list as they were.
    void jugarMenuJugarSigueDondeEstaba()
    {
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        app.arrancar();
        app.presentacion()->findChild<QAction *>("jugar")->trigger();
        QVERIFY(app.empieza()->isVisible());
        QVERIFY(!app.presentacion()->isVisible());
        auto *objetos = control<QListWidget>(app.empieza(), "objetos");
        QCOMPARE(textos(objetos), QStringList{objeto::Mechero});

        app.juego().irAEscena(3);
        app.juego().anexarObjeto(objeto::Papel);
        app.juego().responder({"una respuesta"});
        clic(control(app.empieza(), "Label2"));   // "Menú"
        QVERIFY(!app.empieza()->isVisible());
        QVERIFY(app.presentacion()->isVisible());

        app.presentacion()->findChild<QAction *>("jugar")->trigger();
        QVERIFY(app.empieza()->isVisible());
        QCOMPARE(app.juego().estado()[Palabra::pantalla], 3);
        QCOMPARE(textos(objetos), (QStringList{objeto::Mechero, objeto::Papel}));
        QCOMPARE(textos(control<QListWidget>(app.empieza(), "resultado")), QStringList{"una respuesta"});
    }

    // Triggering "Acerca de" twice must reuse one window, not open a second; hiding it with
    // "Volver" leaves the title window and ends nothing, so the counter stays 0.
    void acercaDeUnaSolaVez()
    {
        Aplicacion app;
        contarFinales(app);
        app.arrancar();
        auto *acercade = app.presentacion()->findChild<QAction *>("acercade");
        acercade->trigger();
        acercade->trigger();
        int cuantas = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            cuantas += w->objectName() == "Acerca";
        QCOMPARE(cuantas, 1);
        QVERIFY(app.acerca()->isVisible());
        QVERIFY(app.presentacion()->isVisible());
        clic(control(app.acerca(), "Command1"));  // "Volver"
        QVERIFY(!app.acerca()->isVisible());
        QVERIFY(app.presentacion()->isVisible());
        acercade->trigger();
        QVERIFY(app.acerca()->isVisible());
        QCOMPARE(finales, 0);
    }

    // Each way out counts as one end: the menu's "Salir" gives 1 and the "Salir a Windows" label
    // gives 2.
    void todoTerminaElPrograma()
    {
        Aplicacion app;
        contarFinales(app);
        app.arrancar();
        app.presentacion()->findChild<QAction *>("salir")->trigger();
        QCOMPARE(finales, 1);
        app.jugar();
        clic(control(app.empieza(), "Label6"));   // "Salir a Windows"
        QCOMPARE(finales, 2);
        int esperados = 2;
        // Closing each of the six windows, even one just shown, adds one more end, so the count
        // runs from 3 to 8.
        for (QWidget *w : std::initializer_list<QWidget *>{app.presentacion(), app.acerca(), app.empieza(),
                                                             app.charrar1(), app.camarero(), app.final()}) {
            w->show();
            w->close();
            QCOMPARE(finales, ++esperados);
        }
    }

    // A fixed size is one whose minimum equals its maximum, so the windows cannot be resized.
    void ventanasDeTamanoFijo()
    {
        Aplicacion app;
        QCOMPARE(app.acerca()->size(), QSize(326, 360));
        QCOMPARE(app.empieza()->size(), QSize(561, 387));
        for (QWidget *w : std::initializer_list<QWidget *>{app.presentacion(), app.acerca(), app.empieza()})
            QCOMPARE(w->minimumSize(), w->maximumSize());
    }

    void textosCaben_data() { filasDeZoom(); }
    // Every text of every window, wrapped at its control's width, fits its height.
    void textosCaben()
    {
        QFETCH(double, zoom);
        Aplicacion app;
        // The zoom is set after the windows are built, so the check covers rescaling live controls
        // as well as their first layout.
        escala::ponerZoom(zoom);
        app.acerca()->show();
        int revisados = 0;
        for (QWidget *ventana : std::initializer_list<QWidget *>{app.presentacion(), app.acerca(), app.empieza(),
                                                                   app.charrar1(), app.camarero(), app.final()}) {
            for (QLabel *l : ventana->findChildren<QLabel *>()) {
                if (l->text().isEmpty())
                    continue;
                const QFontMetrics fm(l->font());
                // The 10000-pixel height leaves room for any number of wrapped lines; only the
                // label's width limits the text, and wrapping applies only where the label wraps.
                const QRect necesita = fm.boundingRect(QRect(0, 0, l->width(), 10000),
                                                       Qt::AlignLeft | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
                QVERIFY2(necesita.width() <= l->width() && necesita.height() <= l->height(),
                         qPrintable(QStringLiteral("%1/%2 needs %3x%4, has %5x%6").arg(ventana->objectName(), l->objectName())
                                        .arg(necesita.width()).arg(necesita.height()).arg(l->width()).arg(l->height())));
                ++revisados;
            }
            for (QAbstractButton *b : ventana->findChildren<QAbstractButton *>()) {
                const QFontMetrics fm(b->font());
                // A button's text must leave 8 pixels of its width free.
                QVERIFY2(fm.horizontalAdvance(b->text()) <= b->width() - 8, qPrintable(b->objectName()));
                ++revisados;
            }
        }
        // The count guards against a walk that found no controls and so passed by checking
        // nothing.
        QVERIFY(revisados > 40);
    }

    // Every reply line of every rule fits the reply list, and every item the
    // inventory, without a scroll bar hiding part of it.
    void respuestasCaben_data() { filasDeZoom(); }
    void respuestasCaben()
    {
        QFETCH(double, zoom);
        Aplicacion app;
        escala::ponerZoom(zoom);
        auto *resultado = control<QListWidget>(app.empieza(), "resultado");
        auto *objetos = control<QListWidget>(app.empieza(), "objetos");
        const QFontMetrics fm(resultado->font());
        // The room a reply line may use is the list's width less both frames and 8 more pixels.
        const int margen = 2 * resultado->frameWidth() + 8;
        int lineas = 0;
        for (int n = 0; n <= ultimaEscena; ++n) {
            // Index 0 stands for the rules on objects; 1 up to the last scene are each scene's own
            // rules.
            for (const reglas::Regla &r : n == 0 ? reglas::objetos() : reglas::escena(n)) {
                // Both the lines of a rule that applies and those of its other branch are checked.
                for (const auto *efectos : {&r.efectos, &r.siNo}) {
                    for (const reglas::Efecto &e : *efectos) {
                        for (const QString &l : e.lineas) {
                            QVERIFY2(fm.horizontalAdvance(l) <= resultado->width() - margen, qPrintable(l));
                            ++lineas;
                        }
                        // An object a rule gives must fit the inventory list, which keeps a
                        // further 16 pixels back beside the same margin.
                        if (e.hace == reglas::Hace::Dar)
                            QVERIFY2(fm.horizontalAdvance(e.objeto) <= objetos->width() - margen - 16, qPrintable(e.objeto));
                    }
                }
            }
        }
        // Over a hundred lines must have been measured, so an empty rule table cannot pass.
        QVERIFY(lineas > 100);
    }

    void fuentesDeLosTitulos()
    {
        Aplicacion app;
        const QFontInfo titulo(control(app.presentacion(), "Label1")->font());
        QVERIFY(titulo.bold());
        const QFontInfo nombre(control(app.presentacion(), "Label3")->font());
        QVERIFY(nombre.italic());
        // The name under the title is drawn larger than the title itself.
        QVERIFY(nombre.pixelSize() > titulo.pixelSize());
        // The dialog font must really be installed: a fallback would be wider.
        QCOMPARE(QFontInfo(fuenteDialogo()).family(), "Liberation Sans Narrow");
        // What Qt draws on its own (menus, message boxes) is in the sans face,
        // never whatever the platform makes of "Sans Serif".
        const QFontInfo qt(QApplication::font());
        QCOMPARE(qt.family(), "Liberation Sans");
        QVERIFY(!qt.fixedPitch());
    }

    // Usar, the inventory's "Mechero", then the brick on the picture.
    void lineaConElRaton()
    {
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        app.arrancar();
        app.jugar();
        Empieza *e = app.empieza();
        auto *acciones = control<QLabel>(e, "acciones");
        auto *objetos = control<QListWidget>(e, "objetos");
        auto *imagen = control(e, "Image1");

        // With no verb chosen, a pick in the inventory changes nothing.
        clicEnLista(objetos, 0);                   // no verb yet: ignored
        QVERIFY(acciones->text().isEmpty());
        clic(control(e, "Usar"));
        QCOMPARE(acciones->text(), "Usar ");
        // The row is already current from the first click, yet a click still counts as a pick.
        clicEnLista(objetos, 0);                   // already selected, still a pick
        QCOMPARE(acciones->text(), "Usar Mechero con ");
        // The right button picks a hotspot just as the left does.
        pulsarZona(imagen, zona(1, "ladrillo"), Qt::RightButton);
        QCOMPARE(acciones->text(), "Usar Mechero con ladrillo");
        // With the second object picked, no more objects are awaited and the line runs at once,
        // giving one reply.
        QCOMPARE(app.juego().linea().faltanobjetos, 0);
        QCOMPARE(control<QListWidget>(e, "resultado")->count(), 1);

        // "Limpiar" empties both the line and the replies.
        clic(control(e, "Limpiar"));
        QVERIFY(acciones->text().isEmpty());
        QCOMPARE(control<QListWidget>(e, "resultado")->count(), 0);
    }

    // The platform focuses the list before the press arrives; that is no pick,
    // and no entry becomes current, so the click is the only pick.
    void elFocoNoElige()
    {
        Aplicacion app;
        app.arrancar();
        app.jugar();
        activar(app.empieza());
        auto *objetos = control<QListWidget>(app.empieza(), "objetos");
        clic(control(app.empieza(), "Usar"));
        // Focus by Tab reason, as the platform gives it before a press, must not make any row
        // current.
        objetos->setFocus(Qt::TabFocusReason);
        QVERIFY(objetos->hasFocus());
        QCOMPARE(objetos->currentRow(), -1);
        QCOMPARE(app.juego().acciones(), "Usar ");
        clicEnLista(objetos, 0);
        QCOMPARE(app.juego().acciones(), "Usar Mechero con ");
    }

    void teclasEnElInventario()
    {
        Aplicacion app;
        app.arrancar();
        app.jugar();
        app.juego().anexarObjeto(objeto::Papel);
        auto *objetos = control<QListWidget>(app.empieza(), "objetos");
        // Adding items leaves no row current.
        QCOMPARE(objetos->currentRow(), -1);       // filling the list picks nothing
        objetos->setFocus();
        // Setting row 0 before a verb is chosen is ignored, so the later Down, moving to row 1, is
        // what picks "Papel".
        objetos->setCurrentRow(0);                 // no verb yet: ignored
        clic(control(app.empieza(), "Mirar"));
        QTest::keyClick(objetos, Qt::Key_Down);
        QCOMPARE(control<QLabel>(app.empieza(), "acciones")->text(), "Mirar Papel");
    }

    void quitarDelInventarioNoEsElegir()
    {
        Aplicacion app;
        app.arrancar();
        app.jugar();
        app.juego().anexarObjeto(objeto::Agua);
        auto *objetos = control<QListWidget>(app.empieza(), "objetos");
        clic(control(app.empieza(), "Usar"));
        clicEnLista(objetos, 1);
        QCOMPARE(app.juego().acciones(), "Usar Agua con ");
        // Removing the picked object and emptying the list leave the half-built line as it stood,
        // still waiting for one object.
        app.juego().quitarObjeto("AGUA");           // the selected entry goes away
        app.juego().vaciarObjetos();
        QCOMPARE(app.juego().acciones(), "Usar Agua con ");
        QCOMPARE(app.juego().linea().faltanobjetos, 1);
    }

    void ratonNombraZonas()
    {
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        app.arrancar();
        app.jugar();
        auto *imagen = control(app.empieza(), "Image1");
        auto *muestra = control<QLabel>(app.empieza(), "muestra");
        // x 53 is inside "puerta" and x 52 is not, so the hotspot's left edge lies between them.
        enviarRaton(imagen, QEvent::MouseMove, {53, 60});
        QCOMPARE(muestra->text(), "puerta");
        enviarRaton(imagen, QEvent::MouseMove, {52, 60});
        QCOMPARE(muestra->text(), "");
        enviarRaton(imagen, QEvent::MouseMove, {182, 251});
        QCOMPARE(muestra->text(), "puerta");
        // A change of scene leaves the last name until the pointer moves again.
        clic(control(app.empieza(), "Usar"));
        pulsarZona(imagen, zona(1, "puerta"));
        QCOMPARE(app.juego().estado()[Palabra::pantalla], 2);
        QCOMPARE(muestra->text(), "puerta");
        enviarRaton(imagen, QEvent::MouseMove, {30, 200});
        QCOMPARE(muestra->text(), "Bicho");
    }

    void verbosResaltados()
    {
        Aplicacion app;
        app.arrancar();
        app.jugar();
        Empieza *e = app.empieza();
        QWidget *mirar = control(e, "Mirar");
        QWidget *hablar = control(e, "Hablar");
        // The highlight colour and the verbs' normal text colour must differ, or the checks below
        // could not tell them apart.
        const QColor resaltado = color(ColorSistema::Resaltado);
        const QColor normal = color(ColorSistema::TextoResaltado);
        QVERIFY(resaltado != normal);

        enviarRaton(mirar, QEvent::MouseMove, {5, 5});
        QCOMPARE(colorTexto(mirar), resaltado);
        // Moving over the picture, the reply list or another label keeps the verb highlighted;
        // only the bare background clears it.
        enviarRaton(control(e, "Image1"), QEvent::MouseMove, {200, 10});        // the picture keeps it
        enviarRaton(control(e, "resultado"), QEvent::MouseMove, {5, 5});
        enviarRaton(control(e, "Label1"), QEvent::MouseMove, {5, 5});
        QCOMPARE(colorTexto(mirar), resaltado);
        // A point on the window's own background, outside every control, clears the highlight from
        // every verb.
        enviarRaton(e, QEvent::MouseMove, {558, 260});                           // bare background
        QCOMPARE(colorTexto(mirar), normal);
        QCOMPARE(colorTexto(hablar), normal);
        // "Limpiar" keeps its normal colour under the pointer.
        enviarRaton(control(e, "Limpiar"), QEvent::MouseMove, {5, 5});           // no highlight of its own
        QCOMPARE(colorTexto(control(e, "Limpiar")), color(ColorSistema::TextoResaltado));
    }

    void coloresFijos()
    {
        Aplicacion app;
        Empieza *e = app.empieza();
        QCOMPARE(e->palette().color(QPalette::Window), QColor(Qt::black));
        for (const char *nombre : {"acciones", "muestra"})
            QCOMPARE(control(e, nombre)->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(control(e, "resultado")->palette().color(QPalette::Base), QColor(192, 192, 192));
        QCOMPARE(control(e, "Usar")->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(control(e, "Usar")->palette().color(QPalette::Window), QColor(Qt::black));
    }

    // A scene whose picture is gone still plays: the scene changes and the
    // picture says which file is missing.
    void escenaSinImagen()
    {
        // The path names a file inside an empty temporary folder, so no picture can be loaded from
        // it.
        QTemporaryDir dir;
        Aplicacion app(dir.filePath(QStringLiteral("no-existe")));
        app.arrancar();
        app.jugar();
        auto *imagen = control<Imagen>(app.empieza(), "Image1");
        // The image drawn for the first scene is kept so the change after moving to scene 2 can be
        // seen.
        const QImage antes = imagen->pintada().toImage();
        clic(control(app.empieza(), "Usar"));
        pulsarZona(imagen, zona(1, "puerta"));
        QCOMPARE(app.juego().estado()[Palabra::pantalla], 2);
        QVERIFY(imagen->pintada().toImage() != antes);
        // The drawn image keeps the scene's full size even with its picture missing.
        QCOMPARE(imagen->pintada().size(), QSize(anchoEscena, altoEscena));
        clic(control(app.empieza(), "Hablar"));
        pulsarZona(imagen, zona(2, "Bicho"));
        // Hotspots still answer clicks on the new scene even with its picture missing.
        QCOMPARE(app.juego().acciones(), "Hablar con Bicho");
    }

    // Every tooltip as the player sees it: every word there, whole; a short
    // phrase on one line; a line no wider than its control, or than a short
    // phrase where the control is narrower.
    void ayudasQueCaben()
    {
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        app.arrancar();
        app.jugar();
        int vistas = 0;
        for (QWidget *w : app.empieza()->findChildren<QWidget *>()) {
            if (w->toolTip().isEmpty())
                continue;
            // A tooltip event sent at (2, 2) shows the tooltip as hovering there would, without
            // waiting for the hover delay.
            QHelpEvent ayuda(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(w, &ayuda);
            const QLabel *mostrada = nullptr;
            // The shown tooltip is a visible top-level widget of Qt's tooltip label class.
            for (QWidget *v : QApplication::topLevelWidgets())
                if (v->inherits("QTipLabel") && v->isVisible())
                    mostrada = qobject_cast<QLabel *>(v);
            QVERIFY2(mostrada, qPrintable(w->objectName()));
            ++vistas;
            const QStringList lineas = mostrada->text().split(QLatin1Char('\n'));
            // Joining the shown lines with spaces must give back the whole tooltip, so lines break
            // only at spaces and no word is cut or lost.
            QCOMPARE(lineas.join(QLatin1Char(' ')), w->toolTip());
            const QFontMetrics medidas(mostrada->font());
            // A short phrase is 30 "n" characters wide; a line may be as wide as its control or
            // 1.25 phrases, whichever is wider, so a 200-pixel phrase allows 250 pixels.
            const int frase = medidas.horizontalAdvance(QString(30, QLatin1Char('n')));
            if (w->toolTip().size() <= 30)
                QCOMPARE(lineas.size(), 1);
            for (const QString &l : lineas)
                QVERIFY2(medidas.horizontalAdvance(l) <= std::max(w->width(), frase + frase / 4), qPrintable(l));
            // Hiding the tooltip makes the next control's check find its own label, not this one.
            QToolTip::hideText();
        }
        // Exactly seven controls on the adventure screen carry a tooltip.
        QCOMPARE(vistas, 7);
    }
};

ZW_QTEST_MAIN(TestVentanas)
#include "test_ventanas.moc"
