/*
 * Checks the display values derived from a room, a manifold and a circuit on a new project. Labels
 * are joined from fields, and the spacing label comes from the catalog's rules or is the number
 * itself. Pipe and panel descriptions are looked up by code, and the manifold warning appears only
 * when the circuit's pressure drop passes the maximum.
 */
#include "ProjectTestSupport.h"

#include "app/Messages.h"
#include "data/CalculatedValues.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"

using namespace lumivara;
using namespace lumivara::test;

using CalculatedValuesTest = ProjectTest;

TEST_F(CalculatedValuesTest, RecordValuesAndSpacingLabels) {
    openNewProject();
    Room room;
    room.Amb = 12;
    room.Desc = "Studio";
    room.FXResPasso = 75;
    room.tipoPav = "sys2";
    room.Codriv = 2;
    room.Codtubo = "T16";
    // The pushed pipe gives V_tubo a description to find. It is popped again so that later code
    // sees the shared catalog as it was loaded.
    catalog().pipes.push_back(Pipe{"T16", "Pipe 16x2"});
    RoomValues values = roomValues(room, dataModule().catalog());
    EXPECT_EQ(values.amb_desc, "12 - Studio");
    EXPECT_TRUE(values.V_FX);
    EXPECT_TRUE(values.V_not_circ_separati);
    EXPECT_EQ(values.FXResPassoN, "7.5");
    EXPECT_EQ(values.FXMarpassoN, "0");
    EXPECT_EQ(values.Sistema, "Panel 75 + pipe 16");
    EXPECT_EQ(values.Rivestimento, "Parquet");
    EXPECT_EQ(values.V_tubo, "Pipe 16x2");
    EXPECT_EQ(values.v_pannello, ""); // no panel loaded with that code
    catalog().pipes.pop_back();
    room.FXResPasso = 80; // no rule: the number itself
    EXPECT_EQ(roomValues(room, dataModule().catalog()).FXResPassoN, "80");

    Manifold manifold;
    manifold.MaxPa = 2000;
    manifold.Dpcirc = 2000;
    EXPECT_EQ(manifoldValues(manifold).warner, " ");
    // Equal to MaxPa still gives a blank warner; one more switches to the message.
    manifold.Dpcirc = 2001;
    EXPECT_EQ(manifoldValues(manifold).warner, msg(3723_msg));

    Circuit circuit;
    EXPECT_FALSE(circuitValues(circuit).V_Fissato);
    circuit.FXMarPasso = 100;
    circuit.FXSupRicM = 3;
    EXPECT_TRUE(circuitValues(circuit).V_Fissato);
    EXPECT_TRUE(circuitValues(circuit).V_FXSUP);
}
