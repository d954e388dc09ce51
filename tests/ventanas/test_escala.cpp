// The zoom of the windows, full screen, and clicks on the scene picture at
// every size.
#include "acerca.h"
#include "ajustes.h"
#include "aplicacion.h"
#include "apoyo.h"
#include "imagen_escena.h"
#include "conversacion.h"
#include "empieza.h"
#include "escala.h"
#include "pantalla_completa.h"
#include "estilo.h"
#include "final.h"
#include "objetos.h"
#include "presentacion.h"
#include "zonas.h"
#include "escenas.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace zw;
using namespace prueba;

namespace {

QList<QWidget *> ventanas(Aplicacion &app)
{
    return {app.presentacion(), app.acerca(), app.empieza(), app.charrar1(), app.camarero(), app.final()};
}

// Where a control of the design ought to be at zoom z: its edges scaled.
bool cerca(int medido, double esperado)
{
    return std::abs(medido - esperado) <= 0.5 + 1e-9;
}

} // namespace

class TestEscala : public QObject
{
    Q_OBJECT

    QTemporaryDir ajustes;
private slots:
    void initTestCase()
    {
        QVERIFY(ajustes.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ajustes.path()));
    }
    void init()
    {
        finales = 0;
    }
    void cleanup()
    {
        escala::ponerZoom(1);
        QFile::remove(zw::ajustes::fichero());
    }

    // Every control of every window keeps its place in the design, only larger,
    // and going back to ×1 gives back the design exactly.
    void ventanasEscaladas_data()
    {
        QTest::addColumn<double>("zoom");
        for (double z : escala::pasos())
            QTest::addRow("x%g", z) << z;
    }
    void ventanasEscaladas()
    {
        QFETCH(double, zoom);
        Aplicacion app;
        struct Medida {
            QWidget *w;
            QRect geometria;
            int letra;
        };
        QList<Medida> diseno;
        QList<QSize> tamanos;
        for (QWidget *v : ventanas(app)) {
            auto *principal = qobject_cast<QMainWindow *>(v);
            tamanos << (principal ? principal->centralWidget()->size() : v->size());
            for (QWidget *w : v->findChildren<QWidget *>())
                if (!w->isWindow() && !qobject_cast<QMainWindow *>(w->parentWidget()))
                    diseno.push_back({w, w->geometry(), w->font().pixelSize()});
        }
        QVERIFY(diseno.size() > 60);

        escala::ponerZoom(zoom);
        QCOMPARE(escala::zoom(), zoom);
        for (int i = 0; i < ventanas(app).size(); ++i) {
            QWidget *v = ventanas(app).at(i);
            auto *principal = qobject_cast<QMainWindow *>(v);
            const QSize tam = principal ? principal->centralWidget()->size() : v->size();
            QVERIFY2(cerca(tam.width(), tamanos[i].width() * zoom) && cerca(tam.height(), tamanos[i].height() * zoom),
                     qPrintable(v->objectName()));
            QCOMPARE(v->minimumSize(), v->maximumSize());
        }
        for (const Medida &m : diseno) {
            const QRect g = m.w->geometry();
            const QRect d = m.geometria;
            QVERIFY2(cerca(g.left(), d.left() * zoom) && cerca(g.top(), d.top() * zoom)
                         && cerca(g.left() + g.width(), (d.left() + d.width()) * zoom)
                         && cerca(g.top() + g.height(), (d.top() + d.height()) * zoom),
                     qPrintable(m.w->objectName()));
            if (m.letra > 0)
                QCOMPARE(m.w->font().pixelSize(), int(std::floor(m.letra * zoom)));
        }

        escala::ponerZoom(1);
        for (const Medida &m : diseno) {
            QCOMPARE(m.w->geometry(), m.geometria);
            QCOMPARE(m.w->font().pixelSize(), m.letra);
        }
    }

    // A third to a half of the screen's height, never below ×1.
    void zoomDelPrimerArranque_data()
    {
        QTest::addColumn<int>("altura");
        QTest::addColumn<double>("zoom");
        QTest::newRow("768") << 768 << 1.0;
        QTest::newRow("1080") << 1080 << 1.0;
        QTest::newRow("1440") << 1440 << 1.5;
        QTest::newRow("4K") << 2160 << 2.0;
        QTest::newRow("5K") << 2880 << 3.0;
        QTest::newRow("8K") << 4320 << 4.0;
    }
    void zoomDelPrimerArranque()
    {
        QFETCH(int, altura);
        QFETCH(double, zoom);
        QCOMPARE(escala::zoomParaAltura(altura), zoom);
    }

    void zoomRecordadoEnElSiguienteArranque()
    {
        const QScreen *pantalla = QGuiApplication::primaryScreen();
        QCOMPARE(escala::zoomDeInicio(pantalla), escala::zoomParaAltura(pantalla->geometry().height()));
        {
            Aplicacion app;
            app.arrancar(1);
            activar(app.presentacion());
            QTest::keyClick(app.presentacion(), Qt::Key_Plus, Qt::ControlModifier);
            QTest::keyClick(app.presentacion(), Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(escala::zoom(), 2.0);
        }
        escala::ponerZoom(1);
        const double recordado = escala::zoomDeInicio(pantalla);
        QCOMPARE(recordado, 2.0);
        Aplicacion otra;
        otra.arrancar(recordado);
        QCOMPARE(otra.presentacion()->centralWidget()->size(), QSize(577, 421) * 2);

        // A value this program never writes is not used.
        zw::ajustes::recordarZoom(2.5);
        QCOMPARE(escala::zoomDeInicio(pantalla), escala::zoomParaAltura(pantalla->geometry().height()));
    }

    // On this large screen every step fits, and each comes back as asked:
    // from --zoom as the program takes it, and remembered from a run before.
    void pasoQueCabeSinCambiar_data()
    {
        ventanasEscaladas_data(); // a row per step
    }
    void pasoQueCabeSinCambiar()
    {
        QFETCH(double, zoom);
        const QScreen *pantalla = QGuiApplication::primaryScreen();
        QCOMPARE(escala::zoomQueCabe(zoom, pantalla), zoom);
        zw::ajustes::recordarZoom(zoom);
        QCOMPARE(escala::zoomQueCabe(escala::zoomDeInicio(pantalla), pantalla), zoom);
    }

    // The keys in any window change every window at once, and the game goes on
    // where it was.
    void zoomEnMitadDePartida()
    {
        Aplicacion app;
        app.arrancar();
        app.jugar();
        Empieza *e = app.empieza();
        app.juego().irAEscena(3);
        app.juego().anexarObjeto(objeto::Papel);
        app.juego().pulsarVerbo(Verbo::Usar);
        app.juego().elegirObjeto(1);
        app.juego().responder({"una respuesta", "y otra"});
        QCOMPARE(app.juego().acciones(), "Usar Papel con ");
        auto *objetos = control<QListWidget>(e, "objetos");
        auto *resultado = control<QListWidget>(e, "resultado");
        auto *acciones = control<QLabel>(e, "acciones");
        auto *imagen = control<QLabel>(e, "Image1");
        activar(e);

        QTest::keyClick(e, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(escala::zoom(), 1.5);
        QCOMPARE(e->size(), QSize(842, 581));
        QCOMPARE(app.charrar1()->size(), QSize(890, 656)); // hidden windows too
        QCOMPARE(imagen->size(), QSize(558, 455));
        QCOMPARE(static_cast<Imagen *>(imagen)->pintada().deviceIndependentSize().toSize(), QSize(558, 455));
        QCOMPARE(textos(objetos), (QStringList{objeto::Mechero, objeto::Papel}));
        QCOMPARE(textos(resultado), (QStringList{"una respuesta", "y otra"}));
        QCOMPARE(acciones->text(), "Usar Papel con ");
        QCOMPARE(app.juego().pantalla(), 3);
        QVERIFY(e->isVisible());

        // The line goes on being built at the new size.
        enviarRaton(control(e, "Image1"), QEvent::MouseButtonPress, QPointF(30, 30) * 1.5);
        QCOMPARE(app.juego().acciones().left(15), "Usar Papel con ");

        QTest::keyClick(e, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(e->size(), QSize(561, 387));
        QTest::keyClick(e, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(escala::zoom(), 1.0);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(e, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(escala::zoom(), 4.0);
        QCOMPARE(e->size(), QSize(2244, 1548));
        QTest::keyClick(e, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(escala::zoom(), 1.0);
        QCOMPARE(e->size(), QSize(561, 387));
        QCOMPARE(textos(objetos), (QStringList{objeto::Mechero, objeto::Papel}));
    }

    // Hovering and clicking name exactly the hotspot the same design pixel
    // names at ×1: on both sides of every edge of every hotspot.
    void bordesDeZonas_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("x1.5") << 1.5;
        QTest::newRow("x3") << 3.0;
    }
    void bordesDeZonas()
    {
        QFETCH(double, zoom);
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        app.arrancar(zoom);
        app.jugar();
        auto *imagen = control<ImagenEscena>(app.empieza(), "Image1");
        auto *muestra = control<QLabel>(app.empieza(), "muestra");
        QSignalSpy pulsado(imagen, &ImagenEscena::pulsado);
        // A point a hair inside the design pixel (x, y), from its top-left or
        // bottom-right side.
        const double pelo = 0.01;
        const auto dentro = [zoom, pelo](int x, int y, bool alFinal) {
            return alFinal ? QPointF((x + 1) * zoom - pelo, (y + 1) * zoom - pelo) : QPointF(x * zoom, y * zoom);
        };
        int probados = 0;
        for (int n = 1; n <= ultimaEscena; ++n) {
            app.juego().irAEscena(n);
            for (const Zona &z : zonas()) {
                if (z.escena != n)
                    continue;
                const Rect r = z.rectRaton();
                const int ym = (r.y1 + r.y2) / 2, xm = (r.x1 + r.x2) / 2;
                // Each edge pixel, and the pixel just outside it.
                const QList<std::pair<QPoint, bool>> pixeles = {
                    {{r.x1, ym}, false}, {{r.x1 - 1, ym}, true}, {{r.x2, ym}, true}, {{r.x2 + 1, ym}, false},
                    {{xm, r.y1}, false}, {{xm, r.y1 - 1}, true}, {{xm, r.y2}, true}, {{xm, r.y2 + 1}, false},
                };
                for (const auto &[p, alFinal] : pixeles) {
                    if (p.x() < 0 || p.y() < 0 || p.x() >= ImagenEscena::ancho
                        || p.y() >= ImagenEscena::alto)
                        continue;
                    const QPointF punto = dentro(p.x(), p.y(), alFinal);
                    enviarRaton(imagen, QEvent::MouseMove, punto);
                    QVERIFY2(
                        muestra->text() == zonaBajoRaton(n, p.x(), p.y()),
                        qPrintable(
                            QStringLiteral("escena %1, %2 at (%3, %4)").arg(n).arg(z.nombre).arg(p.x()).arg(p.y())));
                    enviarRaton(imagen, QEvent::MouseButtonPress, punto);
                    QCOMPARE(pulsado.takeLast().at(0).toPoint(), p);
                    app.juego().limpiar();
                    ++probados;
                }
            }
        }
        QVERIFY(probados > 150);
        QCOMPARE(imagen->aDiseno(QPointF(imagen->width() - pelo, imagen->height() - pelo)),
                 QPoint(ImagenEscena::ancho - 1, ImagenEscena::alto - 1));
        QCOMPARE(imagen->aDiseno(QPointF(0, 0)), QPoint(0, 0));
    }

    // F11 fills the screen, centred on black, the conversations still open over
    // it; F11 or Escape gives the window back at the zoom, its inside and its
    // frame where they were (told apart only where a window manager frames
    // the window: scripts/probar.sh runs this under openbox).
    void pantallaCompleta()
    {
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        contarFinales(app);
        app.arrancar(1.5);
        app.jugar();
        Empieza *e = app.empieza();
        activar(e);
        QTest::keyClick(e, Qt::Key_Escape); // not full screen: nothing
        QCOMPARE(e->size(), QSize(842, 581));
        const QPoint dentro = e->geometry().topLeft(), marco = e->frameGeometry().topLeft();
        QTest::keyClick(e, Qt::Key_F11);
        QVERIFY(escala::enPantallaCompleta(e));
        QTRY_VERIFY(e->isFullScreen());
        const QRect pantalla = e->screen()->geometry();
        QTRY_COMPARE(e->size(), pantalla.size());

        // The design's 561 x 387 at the picture's factor, centred, touching
        // two opposite sides; the scene picture is its top left corner.
        const QRect escena = control(e, "Image1")->geometry();
        const double f = escena.width() / double(anchoEscena);
        const double ancho = 561 * f, alto = 387 * f;
        QVERIFY(f > 1.3);
        QVERIFY2(std::abs(2 * escena.x() + ancho - pantalla.width()) <= 1.5
                     && std::abs(2 * escena.y() + alto - pantalla.height()) <= 1.5,
                 "not centred");
        QVERIFY2(std::min(pantalla.width() - ancho, pantalla.height() - alto) <= 1, "not the largest that fits");
        const int arriba = escena.y();
        const QImage foto = e->grab().toImage();
        const QPoint esquina = arriba > 2 ? QPoint(pantalla.width() / 2, 0) : QPoint(0, pantalla.height() / 2);
        QCOMPARE(QColor(foto.pixel(esquina * foto.devicePixelRatio())), QColor(Qt::black));

        // The creature's conversation opens over it; the zoom keys leave it as it is.
        app.juego().irAEscena(2);
        app.juego().pulsarVerbo(Verbo::Hablar);
        app.juego().elegirZona(zona(2, "Bicho"));
        QVERIFY(app.charrar1()->isVisible());
        QVERIFY(e->isVisible() && e->isFullScreen());
        app.charrar1()->hide();
        activar(e);
        QTest::keyClick(e, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(escala::zoom(), 2.0);
        QCOMPARE(e->size(), pantalla.size());

        QTest::keyClick(e, Qt::Key_Escape);
        QVERIFY(!escala::enPantallaCompleta(e));
        QTRY_VERIFY(!e->isFullScreen());
        QCOMPARE(e->size(), QSize(1122, 774));
        QCOMPARE(control(e, "Image1")->geometry(), QRect(0, 0, 744, 606));
        QTRY_COMPARE(e->geometry().topLeft(), dentro);
        QTRY_COMPARE(e->frameGeometry().topLeft(), marco);

        QTest::keyClick(e, Qt::Key_F11);
        QTRY_VERIFY(e->isFullScreen());
        QTest::keyClick(e, Qt::Key_F11);
        QTRY_VERIFY(!e->isFullScreen());
        QCOMPARE(e->size(), QSize(1122, 774));
        QTRY_COMPARE(e->geometry().topLeft(), dentro);
        QTRY_COMPARE(e->frameGeometry().topLeft(), marco);
        QCOMPARE(finales, 0);
    }

    // On a small screen (CTest runs this once more on a 1280 x 720 one) no
    // key, option or remembered zoom shows a window past the available area,
    // and full screen gives the window back at the very place it left.
    void dentroDeLaPantalla()
    {
        const QScreen *pantalla = QGuiApplication::primaryScreen();
        const QRect area = pantalla->availableGeometry();
        if (area.height() > 800)
            QSKIP("needs a small screen");
        QCOMPARE(escala::zoomQueCabe(4, pantalla), 1.5);
        Aplicacion app;
        app.arrancar(1);
        app.jugar();
        Empieza *e = app.empieza();
        activar(e);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(e, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(escala::zoom(), 1.5);
        escala::ponerZoom(4);
        for (QWidget *w : ventanas(app)) {
            w->show();
            QVERIFY2(area.contains(w->frameGeometry()), qPrintable(w->objectName()));
        }
        activar(e);
        const QRect antes = e->geometry();
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(e, Qt::Key_F11);
            QTRY_VERIFY(e->isFullScreen());
            QTest::keyClick(e, Qt::Key_Escape);
            QTRY_VERIFY(!e->isFullScreen());
        }
        QCOMPARE(e->geometry(), antes);
    }
};

ZW_QTEST_MAIN(TestEscala)
#include "test_escala.moc"
