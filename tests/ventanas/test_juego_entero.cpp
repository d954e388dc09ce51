// The whole adventure, played with the mouse on the real windows.
#include "apoyo.h"
#include "aplicacion.h"
#include "conversacion.h"
#include "empieza.h"
#include "estilo.h"
#include "final.h"
#include "objetos.h"
#include "presentacion.h"
#include "zonas.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace zw;
using namespace prueba;

namespace {

// Jugador plays through the adventure window as a player would: each action clicks a verb button
// found by its object name, then clicks each named thing in turn. It keeps a reference to the
// application, so the application must outlive it.
class Jugador
{
public:
    explicit Jugador(Aplicacion &app) : app_(app), e_(app.empieza()) {}

    // "Usar Chicle Masticado, Polvo de ladrillo": a verb, then things; each thing
    // is an inventory entry if one has that name, else a hotspot of this scene.
    void haz(const QString &verbo, const QStringList &cosas)
    {
        QTest::mouseClick(e_->findChild<QWidget *>(verbo), Qt::LeftButton);
        for (const QString &cosa : cosas)
            elegir(cosa);
    }

    // Texts of the inventory list in display order, which is the order the inventory comparisons
    // in the test rely on.
    QStringList inventario() const { return textos(lista()); }
    QStringList respuestas() const { return textos(control<QListWidget>(e_, "resultado")); }

private:
    // Looked up on every call rather than kept, so each click goes to the list the window holds at
    // that moment.
    QListWidget *lista() const { return e_->findChild<QListWidget *>(QStringLiteral("objetos")); }

    // An exact inventory name wins over a hotspot of the same name, so a thing is only clicked in
    // the scene picture when the inventory lacks it.
    void elegir(const QString &cosa)
    {
        const auto encontrados = lista()->findItems(cosa, Qt::MatchExactly);
        if (!encontrados.isEmpty()) {
            // Scrolling first keeps the item's rectangle inside the viewport, so the click at its
            // centre lands on that entry and not on empty space.
            lista()->scrollToItem(encontrados.first());
            const QRect r = lista()->visualItemRect(encontrados.first());
            QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, r.center());
            return;
        }
        // The hotspot is looked up in the scene shown now, so after a move such as "Usar Ciudad"
        // the next names resolve in the new scene.
        pulsarZona(e_->findChild<QWidget *>(QStringLiteral("Image1")), zona(app_.juego().pantalla(), cosa.toUtf8()));
    }

    Aplicacion &app_;
    Empieza *e_;
};

} // namespace

class TestJuegoEntero : public QObject
{
    Q_OBJECT

private slots:
    // One run from the presentation to the final window, checking inventory and state words after
    // the key steps; estado is a reference, so each read sees the current value.
    void deLaSelvaALaSelva()
    {
        Aplicacion app(QStringLiteral(ZW_GRAFICOS));
        // Counts the endings in finales, which must stay 0 until the final window's button is
        // clicked and become 1 after.
        contarFinales(app);
        app.arrancar();
        // Starting through the presentation's "jugar" action tests the same path a click on the
        // menu takes.
        app.presentacion()->findChild<QAction *>(QStringLiteral("jugar"))->trigger();
        Jugador yo(app);
        const Estado &estado = app.juego().estado();

        yo.haz("Coger", {"ladrillo"});
        QCOMPARE(yo.inventario(), (QStringList{objeto::Mechero, objeto::PolvoDeLadrillo}));
        QCOMPARE(estado[Palabra::ladrill], 1);

        yo.haz("Usar", {"Ciudad"});
        QCOMPARE(estado[Palabra::pantalla], 3);
        yo.haz("Coger", {"Chicle Masticado"});
        // Two inventory things used together become one: the gum and the brick dust leave only the
        // brick gum beside the lighter.
        yo.haz("Usar", {objeto::ChicleMasticado, objeto::PolvoDeLadrillo});
        QCOMPARE(yo.inventario(), (QStringList{objeto::Mechero, objeto::ChicleDeLadrillo}));
        yo.haz("Usar", {objeto::ChicleDeLadrillo, "Alcantarilla"});
        QCOMPARE(yo.inventario(), (QStringList{objeto::Mechero, objeto::ChicleSaborMierda}));
        yo.haz("Usar", {"Calle"});
        yo.haz("Usar", {"puerta"});
        QCOMPARE(estado[Palabra::pantalla], 2);

        // The creature talks in a window over the adventure screen.
        yo.haz("Hablar", {"Bicho"});
        QVERIFY(app.charrar1()->isVisible());
        QVERIFY(app.empieza()->isVisible());
        // Leaving the first topic fills the conversation list with three lines; "adios" then
        // closes the window.
        QTest::mouseClick(app.charrar1()->findChild<QPushButton *>(QStringLiteral("salgodeaqui")), Qt::LeftButton);
        QCOMPARE(app.charrar1()->findChild<QListWidget *>(QStringLiteral("List1"))->count(), 3);
        QTest::mouseClick(app.charrar1()->findChild<QPushButton *>(QStringLiteral("adios")), Qt::LeftButton);
        QVERIFY(!app.charrar1()->isVisible());

        yo.haz("Usar", {objeto::ChicleSaborMierda, "Camarero"});
        QCOMPARE(yo.inventario(), (QStringList{objeto::Mechero, objeto::Agua}));
        yo.haz("Usar", {objeto::Agua, "Bicho"});
        QCOMPARE(yo.inventario(), (QStringList{objeto::Mechero, objeto::Papel}));
        QCOMPARE(estado[Palabra::nohables], 1);
        // Giving the creature water sets nohables and leaves five lines in the answer list.
        QCOMPARE(yo.respuestas().size(), 5);
        yo.haz("Usar", {"Bicho", objeto::Papel});
        QCOMPARE(yo.inventario(), (QStringList{objeto::Mechero, objeto::PapelFirmado}));
        yo.haz("Hablar", {"Bicho"});
        // Once the paper is signed, talking to the creature only gives this one answer and opens
        // no conversation window.
        QCOMPARE(yo.respuestas(), QStringList{"Prefiero dejarlo ahí quieto ..."});
        QVERIFY(!app.charrar1()->isVisible());

        yo.haz("Usar", {"salida"});
        yo.haz("Usar", {"Calles"});
        QCOMPARE(estado[Palabra::pantalla], 5);
        yo.haz("Hablar", {"Vividor"});
        QCOMPARE(yo.respuestas().size(), 13);
        QCOMPARE(estado[Palabra::tarjetas], 1);
        yo.haz("Usar", {"Taram-BAR Ramonín"});
        QCOMPARE(estado[Palabra::pantalla], 6);

        // The waiter's conversation hides the adventure screen until the player leaves.
        yo.haz("Hablar", {"Camarero"});
        QVERIFY(app.camarero()->isVisible());
        QVERIFY(!app.empieza()->isVisible());
        QTest::mouseClick(app.camarero()->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
        QVERIFY(!app.camarero()->isVisible());
        QVERIFY(app.empieza()->isVisible());

        yo.haz("Usar", {objeto::Tarjeta, "Bailaor"});
        QCOMPARE(yo.inventario(), (QStringList{objeto::Mechero, objeto::PapelFirmado, objeto::TarjetaDelDirector}));
        yo.haz("Usar", {objeto::PapelFirmado, "Deprimido"});
        QCOMPARE(yo.inventario(), (QStringList{objeto::Mechero, objeto::TarjetaDelDirector, objeto::DolaresDelDeprimido}));
        // dinero counts the dollars collected: 1 from the depressed man, 2 from the vividor, 3
        // from the hole.
        QCOMPARE(estado[Palabra::dinero], 1);
        yo.haz("Usar", {"Salida"});
        yo.haz("Usar", {objeto::TarjetaDelDirector, "Vividor"});
        QCOMPARE(yo.inventario(), (QStringList{objeto::Mechero, objeto::DolaresDelDeprimido, objeto::DolaresDelVividor}));
        QCOMPARE(estado[Palabra::dinero], 2);

        yo.haz("Usar", {"Disco-Pub"});
        yo.haz("Usar", {"Ciudad"});
        yo.haz("Usar", {"Rinconcito"});
        QCOMPARE(estado[Palabra::pantalla], 7);
        yo.haz("Coger", {"Agujero"});
        QCOMPARE(estado[Palabra::dinero], 3);
        QCOMPARE(estado[Palabra::yano], 1);
        QCOMPARE(yo.inventario().last(), objeto::DolaresDelVagabundo);

        yo.haz("Usar", {"Ciudad"});
        yo.haz("Usar", {"Calle"});
        yo.haz("Usar", {"Callejón"});
        QCOMPARE(estado[Palabra::pantalla], 4);
        // Talking to the guard in the alley replaces the adventure window with the final one.
        yo.haz("Hablar", {"Vigilante"});
        QVERIFY(app.final()->isVisible());
        QVERIFY(!app.empieza()->isVisible());

        QCOMPARE(finales, 0);
        QTest::mouseClick(app.final()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(finales, 1);
    }
};

ZW_QTEST_MAIN(TestJuegoEntero)
#include "test_juego_entero.moc"
