// What a screen reader finds in the game's windows, through the interfaces
// the desktop's accessibility bridge reads.
#include "apoyo.h"

#include "accesibilidad.h"
#include "ajustes.h"
#include "aplicacion.h"
#include "conversacion.h"
#include "empieza.h"
#include "etiqueta.h"
#include "imagen_escena.h"
#include "juego.h"
#include "notificacion.h"
#include "presentacion.h"
#include "ventana.h"
#include "voz.h"
#include "zonas.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using namespace zw;
using namespace prueba;

namespace {

QStringList oido;   // "event name" for every notice the game sends
QStringList dicho;  // what every notification shown says: what a reader speaks at once

void apuntar(QAccessibleEvent *e)
{
    QAccessibleInterface *i = e->accessibleInterface();
    if (!i)
        return;
    oido << QStringLiteral("%1 %2").arg(int(e->type())).arg(i->text(QAccessible::Name));
    if (e->type() == QAccessible::ObjectShow && i->role() == QAccessible::Notification) {
        dicho << i->text(QAccessible::Name);
        oido << QStringLiteral("dicho");
    }
}

// The settings in a folder of the test's own, and a speech service that is
// not there, with none started in its place.
void sinServicioDeVoz(const QTemporaryDir &casa)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath("config")));
    qputenv("SPEECHD_CMD", "/bin/false");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(casa.filePath("ninguno")));
}

// A reader listening, as Qt's own accessibility tests have one: every notice
// handed to apuntar.
bool escuchar(bool si)
{
    QPlatformAccessibility *plataforma = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!plataforma)
        return false;
    plataforma->setActive(si);
    QAccessible::installUpdateHandler(si ? apuntar : nullptr);
    return true;
}

// The keys walk the scene's outline to the thing of that name.
void senalarConTeclas(const QWidget *empieza, const QString &nombre)
{
    auto *imagen = control<ImagenEscena>(empieza, "Image1");
    if (!imagen->hasFocus())
        tecla(Qt::Key_E);
    tecla(Qt::Key_Home);
    for (std::size_t i = 0; i < imagen->enOrden().size() && QString::fromUtf8(imagen->zonaConTeclado()->nombre) != nombre; ++i)
        tecla(Qt::Key_Right);
    QCOMPARE(QString::fromUtf8(imagen->zonaConTeclado()->nombre), nombre);
}

// The keys on the scene's picture, its outline on the thing of that name.
void tecladoEn(const QWidget *empieza, const char *nombre)
{
    QCOMPARE(conFoco(), "Image1");
    const Zona *z = control<ImagenEscena>(empieza, "Image1")->zonaConTeclado();
    QVERIFY(z);
    QCOMPARE(QString::fromUtf8(z->nombre), nombre);
}

QAccessibleInterface *interfaz(const QString &ventana, const QString &control)
{
    for (QWidget *v : QApplication::topLevelWidgets())
        if (v->objectName() == ventana)
            return QAccessible::queryAccessibleInterface(control.isEmpty() ? v : v->findChild<QWidget *>(control));
    return nullptr;
}

void pulsar(QAccessibleInterface *i)
{
    QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class TestAccesibilidad : public QObject
{
    Q_OBJECT

private slots:

    void rolesYNombres_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("rol");
        QTest::addColumn<QString>("nombre");
        const int boton = QAccessible::Button, lista = QAccessible::List, texto = QAccessible::StaticText,
                  dibujo = QAccessible::Graphic, ventana = QAccessible::Window;
        QTest::newRow("Presentacion") << "Presentacion" << "" << ventana << "Zarrapio World";
        QTest::newRow("Acerca") << "Acerca" << "" << ventana << "Acerca de ...";
        QTest::newRow("Empieza") << "Empieza" << "" << ventana << "Zarrapio World";
        QTest::newRow("charrar1") << "charrar1" << "" << ventana << "Conversación con un Zarrapio";
        QTest::newRow("Camarero") << "Camarero" << "" << ventana << "Conversación con el Camarero";
        // Captioned as the title window, but told apart by name.
        QTest::newRow("Final") << "Final" << "" << ventana << "Final de Zarrapio World";
        QTest::newRow("Hablar") << "Empieza" << "Hablar" << boton << "Verbo Hablar";
        QTest::newRow("Limpiar") << "Empieza" << "Limpiar" << boton << "Limpiar";
        QTest::newRow("Menú") << "Empieza" << "Label2" << boton << "Menú";
        QTest::newRow("Salir a Windows") << "Empieza" << "Label6" << boton << "Salir a Windows";
        QTest::newRow("objetos") << "Empieza" << "objetos" << lista << "Inventario";
        QTest::newRow("resultado") << "Empieza" << "resultado" << lista << "Respuestas";
        // The action line and the name under "Objeto:" read as what they
        // show, and have a name while they show nothing.
        QTest::newRow("acciones") << "Empieza" << "acciones" << texto << "Ninguna acción";
        QTest::newRow("muestra") << "Empieza" << "muestra" << texto << "Nada señalado";
        // Portraits and drawings are pictures.
        QTest::newRow("retrato") << "Empieza" << "Image2" << dibujo << "Retrato del protagonista";
        QTest::newRow("logotipo") << "Acerca" << "Image1" << dibujo << "Logotipo de Trombulenco Juegos";
        QTest::newRow("Image1") << "Empieza" << "Image1" << dibujo << "Escena 1: la calle delante del Disco-Pub";
        QTest::newRow("del Zarrapio") << "charrar1" << "List1" << lista << "Respuestas del Zarrapio";
        QTest::newRow("FINAL") << "Final" << "Command1" << boton << "FINAL";
    }
    void rolesYNombres()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, control);
        QFETCH(int, rol);
        QFETCH(QString, nombre);
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        hacerVentanas(app);
        app.arrancar();
        app.jugar();
        QAccessibleInterface *i = interfaz(ventana, control);
        QVERIFY(i);
        QCOMPARE(int(i->role()), rol);
        QCOMPARE(i->text(QAccessible::Name), nombre);
        if (rol == QAccessible::Button)
            QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // Every control the keyboard reaches has a name; the reader walks the
    // adventure screen in screen order; its presses do what clicks do.
    void nombresOrdenYPulsaciones()
    {
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        contarFinales(app);
        app.arrancar();
        app.jugar();
        for (QWidget *v : QApplication::topLevelWidgets())
            for (QWidget *w : v->findChildren<QWidget *>())
                if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith(QLatin1String("qt_")))
                    QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).trimmed().isEmpty(),
                             qPrintable(w->objectName()));
        QAccessibleInterface *e = interfaz("Empieza", "");
        QStringList orden;
        for (int n = 0; n < e->childCount(); ++n)
            orden << e->child(n)->object()->objectName();
        QCOMPARE(orden, (QStringList{"Image1", "Image2", "Hablar", "Mentir", "Coger", "Usar", "Mirar", "objetos",
                                     "Label6", "Label2", "Limpiar", "acciones", "Label1", "muestra", "resultado"}));
        QCOMPARE(interfaz("Empieza", "Coger")->text(QAccessible::Description), "Tecla 3");
        pulsar(interfaz("Empieza", "Mentir"));
        QCOMPARE(app.juego().acciones(), "Mentir a ");
        pulsar(interfaz("Empieza", "Limpiar"));
        QVERIFY(app.juego().acciones().isEmpty());
        pulsar(interfaz("Empieza", "Label2"));
        QVERIFY(app.presentacion()->isVisible() && !app.empieza()->isVisible());
        const int antes = finales;
        pulsar(interfaz("Empieza", "Label6"));
        QCOMPARE(finales, antes + 1);
    }

    // A reader walking every window meets no decorative line and no name with
    // blanks around it, and tells the title window from the adventure screen.
    void arbolDelLector()
    {
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        hacerVentanas(app);
        app.arrancar();
        int vistos = 0;
        std::function<void(QAccessibleInterface *)> recorrer = [&](QAccessibleInterface *i) {
            ++vistos;
            auto *marco = qobject_cast<QFrame *>(i->object());
            QVERIFY2(!marco || (marco->frameShape() != QFrame::HLine && marco->frameShape() != QFrame::VLine),
                     qPrintable(i->object()->objectName()));
            const QString nombre = i->text(QAccessible::Name);
            QCOMPARE(nombre, nombre.trimmed());
            for (int n = 0; n < i->childCount(); ++n)
                recorrer(i->child(n));
        };
        for (QWidget *v : QApplication::topLevelWidgets())
            if (!v->objectName().isEmpty())
                recorrer(QAccessible::queryAccessibleInterface(v));
        QVERIFY(vistos > 60);
        QCOMPARE(interfaz("Presentacion", "Frame1")->text(QAccessible::Name), "HISTORIA");
        // Every window says what it is.
        for (const auto &[ventana, descripcion] : {std::pair("Presentacion", "Pantalla de título"),
                                                   std::pair("Empieza", "Pantalla de juego"),
                                                   std::pair("charrar1", "Pantalla de conversación"),
                                                   std::pair("Camarero", "Pantalla de conversación"),
                                                   std::pair("Final", "Pantalla final")})
            QCOMPARE(interfaz(ventana, "")->text(QAccessible::Description), descripcion);
        // What a reader says as a window opens: the title window's story has
        // the keys; the ending's button, which has them, carries its text.
        QCOMPARE(app.presentacion()->focusWidget(), control(app.presentacion(), "Label4"));
        QVERIFY(interfaz("Final", "Command1")->text(QAccessible::Description)
                    .startsWith("ENHORABUENA, TE HAS PASADO EL JUEGO Le das tus 150 Zarra-Dólares"));

        // A message box: its text and its buttons, each part named, no empty
        // place; and, however short its text, room for its title on any desktop.
        for (const bool pregunta : {false, true}) {
            QStringList partes;
            bool ancha = false;
            QTimer::singleShot(0, [&] {
                QWidget *caja = QApplication::activeModalWidget();
                QVERIFY(caja);
                ancha = caja->width() >= caja->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('n')));
                std::function<void(QAccessibleInterface *)> anotar = [&](QAccessibleInterface *i) {
                    partes << i->text(QAccessible::Name);
                    for (int n = 0; n < i->childCount(); ++n)
                        anotar(i->child(n));
                };
                anotar(QAccessible::queryAccessibleInterface(caja));
                caja->findChild<QPushButton *>()->click();
            });
            if (pregunta)
                preguntarSiNo("Aviso", "¿Sí?");
            else
                mostrarAviso("Error", "No se puede.");
            const QStringList esperadas = pregunta ? QStringList{"Aviso", "¿Sí?", "Botones", "Sí", "No"}
                                                   : QStringList{"Error", "No se puede.", "Botones", "OK"};
            QCOMPARE(partes, esperadas);
            QVERIFY(ancha);
        }
    }

    // The picture lists every hotspot of its scene, each with its name and
    // place; the reader is told when the keys reach one, when the scene
    // changes, and when a reply comes. An inventory entry reads as focused
    // only while the inventory has the keys.
    void loQueOyeElLector()
    {
        oido.clear();
        // Qt's own way to hear what a reader would, as its own accessibility
        // tests do: a reader listening, every notice handed to the test.
        QPlatformAccessibility *plataforma = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!plataforma)
            QSKIP("this platform has no accessibility");
        plataforma->setActive(true);
        QAccessible::installUpdateHandler(apuntar);
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        hacerVentanas(app);
        app.arrancar();
        app.jugar();
        activarVisible();
        QAccessibleInterface *imagen = interfaz("Empieza", "Image1");
        const auto nombres = [imagen] {
            QStringList n;
            for (int i = 0; i < imagen->childCount(); ++i)
                n << imagen->child(i)->text(QAccessible::Name);
            return n;
        };
        const auto enOrden = [](int escena) {
            QStringList n;
            for (const Zona *z : zonasEnOrden(escena))
                n << QString::fromUtf8(z->nombre);
            return n;
        };
        QCOMPARE(nombres(), enOrden(1));
        app.juego().irAEscena(2);
        QVERIFY(oido.contains(QStringLiteral("%1 Escena 2: dentro del Disco-Pub").arg(int(QAccessible::NameChanged))));
        QVERIFY(oido.contains(QStringLiteral("%1 Escena 2: dentro del Disco-Pub").arg(int(QAccessible::ObjectReorder))));
        QCOMPARE(nombres(), enOrden(2));
        for (int i = 0; i < imagen->childCount(); ++i)
            QVERIFY(!imagen->child(i)->state().focused);

        tecla(Qt::Key_1);
        tecla(Qt::Key_End);
        QAccessibleInterface *zona = imagen->child(imagen->childCount() - 1);
        QCOMPARE(zona->text(QAccessible::Name), "Bicho");
        QCOMPARE(zona->role(), QAccessible::Button);
        QVERIFY(zona->state().focused);
        QVERIFY(!imagen->child(0)->state().focused);
        QCOMPARE(zona->parent(), imagen);
        QCOMPARE(imagen->indexOfChild(zona), imagen->childCount() - 1);
        QCOMPARE(zona->rect().topLeft(), control(app.empieza(), "Image1")->mapToGlobal(QPoint(12, 125)));
        QCOMPARE(imagen->childAt(zona->rect().center().x(), zona->rect().center().y()), zona);
        QVERIFY(oido.contains(QStringLiteral("%1 Bicho").arg(int(QAccessible::Focus))));

        pulsar(zona);   // talks to the creature
        QVERIFY(app.charrar1()->isVisible());
        control<QPushButton>(app.charrar1(), "eresfeo")->click();
        QVERIFY(control(app.charrar1(), "List1")->accessibleDescription().startsWith("¡Ja,ja,ja!"));
        app.juego().pulsarVerbo(Verbo::Mirar);
        pulsar(imagen->child(0));   // a hotspot pressed by a reader that the keys never reached
        QCOMPARE(app.juego().acciones(), "Mirar " + enOrden(2).first());
        QCOMPARE(control(app.empieza(), "resultado")->accessibleDescription(), app.juego().resultado().join(' '));
        QCOMPARE(interfaz("Empieza", "acciones")->text(QAccessible::Name), app.juego().acciones());
        QCOMPARE(interfaz("Empieza", "acciones")->text(QAccessible::Description), "Acción");
        QVERIFY(oido.contains(QStringLiteral("%1 %2").arg(int(QAccessible::NameChanged)).arg(app.juego().acciones())));
        QVERIFY(oido.contains(QStringLiteral("%1 Respuestas").arg(int(QAccessible::DescriptionChanged))));

        // The inventory's chosen entry, focused with the list only, and
        // again when the list has the keys back.
        app.juego().anexarObjeto("Papel");
        activarVisible();
        tecla(Qt::Key_I);
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Down);
        QAccessibleInterface *entrada = interfaz("Empieza", "objetos")->child(1);
        QVERIFY(entrada->state().focused);
        tecla(Qt::Key_E);
        QVERIFY(!entrada->state().focused);
        QVERIFY(entrada->state().selected);
        tecla(Qt::Key_I);
        QVERIFY(entrada->state().focused);
        QAccessible::installUpdateHandler(nullptr);
        plataforma->setActive(false);
    }

    // Played by keys, every change is said the moment it comes, in one
    // notification a key: the line as it grows, the finished line before its
    // reply, a new scene's name after it, a conversation's answer; the keys
    // then are on the new scene's first thing, which a reader is told of
    // before the notification (or it would cut the reply short).
    void seOyeAlMomento()
    {
        if (!escuchar(true))
            QSKIP("this platform has no accessibility");
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        hacerVentanas(app);
        app.arrancar();
        dicho.clear();
        app.jugar();
        QTRY_COMPARE(dicho, QStringList{"Escena 1: la calle delante del Disco-Pub"});
        QWidget *empieza = app.empieza();
        struct Paso {
            int tecla;          // a verb's number, or 0
            const char *cosa;   // walked to with the keys and picked, or the inventory's "Mechero"
            QStringList oir;
        };
        const Paso pasos[] = {
            {Qt::Key_4, nullptr, {"Usar"}},
            {0, "Mechero", {"Usar Mechero con"}},
            {0, "ladrillo", {"Usar Mechero con ladrillo. He calentado el ladrillo, se ha puesto cachondo."}},
            {Qt::Key_4, "puerta", {"Usar", "Usar puerta. Escena 2: dentro del Disco-Pub"}},
            {Qt::Key_3, "Camarero", {"Coger", "Coger Camarero. "}},   // and a refusal
            {Qt::Key_1, "Bicho", {"Hablar con", "Hablar con Bicho"}},
        };
        for (const Paso &p : pasos) {
            dicho.clear();
            oido.clear();
            if (p.tecla) {
                tecla(p.tecla);
                QTRY_COMPARE(dicho, p.oir.mid(0, 1));
            }
            if (p.cosa == QLatin1String("Mechero")) {
                tecla(Qt::Key_I);
                tecla(Qt::Key_Down);
            } else if (p.cosa) {
                senalarConTeclas(empieza, p.cosa);
                tecla(Qt::Key_Space);
            }
            QTRY_COMPARE(dicho.size(), p.oir.size());
            for (int i = 0; i < p.oir.size(); ++i)
                QVERIFY2(dicho.at(i).startsWith(p.oir.at(i)), qPrintable(dicho.at(i)));
            if (p.cosa == QLatin1String("puerta")) {
                tecladoEn(empieza, "salida");
                const qsizetype foco = oido.indexOf(QStringLiteral("%1 salida").arg(int(QAccessible::Focus)));
                QVERIFY(foco >= 0 && foco < oido.lastIndexOf("dicho"));
            }
            if (p.cosa == QLatin1String("Camarero"))
                QVERIFY2(rechazos().contains(dicho.last().mid(p.oir.last().size())), qPrintable(dicho.last()));
        }

        // The conversation's answers too, said in its window.
        QTRY_VERIFY(app.charrar1()->isActiveWindow());
        dicho.clear();
        tecla(Qt::Key_Space);   // the first question has the focus
        QTRY_COMPARE(dicho.size(), 1);
        QVERIFY2(dicho.first().startsWith("La pregunta sería así: ¿Quién eres tú?. Yo soy un Zarrapio"),
                 qPrintable(dicho.first()));
        auto *aviso = app.charrar1()->findChild<Notificacion *>();
        QCOMPARE(aviso->texto(), dicho.first());

        // Nothing to see, to click or to Tab to; and with no reader
        // listening, nothing shown at all.
        QVERIFY(aviso->width() <= 1 && aviso->height() <= 1);
        QCOMPARE(aviso->focusPolicy(), Qt::NoFocus);
        QVERIFY(aviso->testAttribute(Qt::WA_TransparentForMouseEvents));
        escuchar(false);
        const QImage conAviso = app.charrar1()->grab().toImage();
        aviso->hide();
        QCOMPARE(app.charrar1()->grab().toImage(), conAviso);
        tecla(Qt::Key_Space);
        QCoreApplication::processEvents();
        QVERIFY(!aviso->isVisible());
    }

    // A window that takes the adventure screen's place: the line that led
    // there is said in the screen before it goes, and the voice says the new
    // window with what has its focus (the ending's button carries its text).
    void ventanaEnSuLugar_data()
    {
        QTest::addColumn<int>("escena");
        QTest::addColumn<int>("dinero");
        QTest::addColumn<QString>("quien");
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("voz");
        QTest::newRow("camarero") << 6 << 1 << "Camarero" << "Camarero"
                                  << "Conversación con el Camarero. ";
        QTest::newRow("final") << 4 << 3 << "Vigilante" << "Final"
                               << "Final de Zarrapio World. ENHORABUENA, TE HAS PASADO EL JUEGO Le das";
    }
    void ventanaEnSuLugar()
    {
        QFETCH(int, escena);
        QFETCH(int, dinero);
        QFETCH(QString, quien);
        QFETCH(QString, ventana);
        QFETCH(QString, voz);
        QTemporaryDir casa;
        sinServicioDeVoz(casa);
        if (!escuchar(true))
            QSKIP("this platform has no accessibility");
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        QSignalSpy dice(&app.voz(), &Voz::aDecir);
        hacerVentanas(app);
        app.arrancar();
        app.jugar();
        app.voz().activar(true);
        app.juego().ponerPalabra(Palabra::tarjetas, 1);
        app.juego().ponerPalabra(Palabra::dinero, qint16(dinero));
        app.juego().ponerPalabra(Palabra::yano, 1);
        app.juego().irAEscena(escena);
        QCoreApplication::sendPostedEvents();   // what the start and the new scene say
        dicho.clear();
        tecla(Qt::Key_1);
        QTRY_COMPARE(dicho, QStringList{"Hablar con"});
        senalarConTeclas(app.empieza(), quien);
        dicho.clear();
        tecla(Qt::Key_Space);
        QTRY_VERIFY(!dicho.isEmpty());
        QVERIFY2(dicho.first().startsWith("Hablar con " + quien), qPrintable(dicho.first()));
        QCOMPARE(app.empieza()->findChild<Notificacion *>()->texto(), dicho.first());
        auto *nueva = qobject_cast<QWidget *>(interfaz(ventana, "")->object());
        QVERIFY(nueva && nueva->isVisible() && !app.empieza()->isVisible());
        QVERIFY(!dice.isEmpty());
        QVERIFY2(dice.last().at(0).toString().contains(voz), qPrintable(dice.last().at(0).toString()));
        escuchar(false);
    }

    // A saved game loaded by keys arrives as a new scene does: its name said,
    // the keys on its first thing.
    void cargarEsLlegar()
    {
        QTemporaryDir carpeta;
        if (!escuchar(true))
            QSKIP("this platform has no accessibility");
        Aplicacion app(QStringLiteral(ZW_GRAFICOS), carpeta.filePath("partida"));
        QSignalSpy avisos(&app, &Aplicacion::aviso);
        hacerVentanas(app);
        app.arrancar();
        app.jugar();
        app.juego().irAEscena(2);
        app.guardarPartida();
        QCOMPARE(avisos.count(), 1);
        app.juego().irAEscena(1);
        tecla(Qt::Key_4);   // a keyboard player
        control<Etiqueta>(app.empieza(), "Label2")->pulsar();   // "Menú"
        QTRY_VERIFY(!app.empieza()->isVisible());
        dicho.clear();
        app.cargarPartida();
        QTRY_VERIFY(!dicho.isEmpty());
        QVERIFY2(dicho.last().contains("Escena 2: dentro del Disco-Pub"), qPrintable(dicho.last()));
        activarVisible();
        tecladoEn(app.empieza(), "salida");
        escuchar(false);
    }

    // The game's own voice says what the reader is told, and the windows that
    // open besides; off by default, V turns it on and off and it is
    // remembered. With no speech service it says so once and stays silent.
    void laVozDiceLoMismo()
    {
        QTemporaryDir casa;
        sinServicioDeVoz(casa);
        if (!escuchar(true))
            QSKIP("this platform has no accessibility");
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        QSignalSpy voz(&app.voz(), &Voz::aDecir);
        QSignalSpy sinServicio(&app.voz(), &Voz::sinServicio);
        QSignalSpy avisos(&app, &Aplicacion::aviso);
        hacerVentanas(app);
        app.arrancar();
        app.jugar();
        app.juego().irAEscena(2);
        tecla(Qt::Key_1);
        QCoreApplication::processEvents();
        QVERIFY(!app.voz().activa());
        QVERIFY(voz.isEmpty());
        QVERIFY(!ajustes::vozRecordada());

        tecla(Empieza::teclaVoz);
        QVERIFY(app.voz().activa());
        QVERIFY(ajustes::vozRecordada());
        QCOMPARE(sinServicio.count(), 1);
        QCOMPARE(avisos.count(), 1);
        QVERIFY(avisos.first().at(1).toString().endsWith("El juego sigue en silencio."));
        dicho.clear();
        tecla(Qt::Key_1);
        QTRY_COMPARE(voz.size(), 1);
        QCOMPARE(voz.at(0).at(0).toString(), "Hablar con");
        senalarConTeclas(app.empieza(), "Bicho");
        tecla(Qt::Key_Space);
        QTRY_COMPARE(voz.size(), 2);
        QCOMPARE(voz.at(1).at(0).toString(), "Hablar con Bicho. Conversación con un Zarrapio. ¿Quién eres?");
        QCOMPARE(dicho, (QStringList{"Hablar con", "Hablar con Bicho"}));

        app.voz().alternar();
        QVERIFY(!ajustes::vozRecordada());
        app.voz().alternar();
        QCOMPARE(sinServicio.count(), 1);
        app.voz().activar(false);
        QTRY_VERIFY(app.charrar1()->isActiveWindow());
        tecla(Qt::Key_Space);   // an answer, for the reader only
        QTRY_COMPARE(dicho.size(), 3);
        QCOMPARE(voz.size(), 2);
        escuchar(false);
    }
};

ZW_QTEST_MAIN(TestAccesibilidad)
#include "test_accesibilidad.moc"
