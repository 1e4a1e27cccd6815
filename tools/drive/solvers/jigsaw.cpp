/*
 * Solves the jigsaw by dragging whichever piece is in the tray's left place to its home, until the
 * tray is empty. The size of the tray tells whether a piece was accepted.
 */
#include "game/jigsaw/jigsaw.h"

#include "drive/solvers/events.h"
#include "drive/solvers/solvers.h"
#include "game/example.h"

void DragJigsawPiece(Driver& driver, Vec2 blocksOff) {
    const int slot = jigsaw.trayslotcurrentlyshowninleftplace;
    const Vec2 from = Jigsaw::SlotPosition(slot);
    // The dragged piece floats above the finger, so the finger must stop that much lower: with a
    // lift of 30 units, it ends 30 below the piece's home.
    const float aboveFinger = from.y - jigsaw.traypicture->position().y + Jigsaw::kLift * jigsaw.storessize;
    const Vec2 to = Jigsaw::HomeOf(jigsaw.whatsinthetray.at(slot)) + blocksOff * Jigsaw::BlockPitch() -
                    Vec2(0, aboveFinger);
    const engine::Camera& camera = *example.referenceCamera;
    driver.Drag(camera.WorldToScreen(from), camera.WorldToScreen(to), 0.4f);
    driver.Wait(0.3f);
}

void SolveJigsaw(Driver& driver) {
    for (std::size_t waiting = jigsaw.whatsinthetray.size(); waiting > 0; --waiting) {
        Dismiss(driver);
        DragJigsawPiece(driver);
        // A piece that was not accepted leaves the tray as large as before, and trying it again
        // could go on forever.
        if (jigsaw.whatsinthetray.size() == waiting) throw DriveError("the jigsaw refused a piece");
    }
}
