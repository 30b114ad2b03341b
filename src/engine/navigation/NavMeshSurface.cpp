/*
 * Ties the scene's baking settings to the running Navigation, which owns the mesh. Enabling bakes
 * when bakeOnLoad is set, and a later call to Bake repeats it with the fields as they are then.
 * Navigation reads the settings, layer mask and areas from the surface and remembers which one it
 * baked from; OnDisable and PolygonCount rely on that record.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/Navigation.h"

namespace engine::nav {

void NavMeshSurface::Describe(Schema<NavMeshSurface>& schema) {
    schema.Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentClimb", &NavMeshSurface::agentClimb)
        .Field("agentSlope", &NavMeshSurface::agentSlope)
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("cellHeight", &NavMeshSurface::cellHeight)
        .Field("tileCells", &NavMeshSurface::tileCells)
        .Field("layerMask", &NavMeshSurface::layerMask)
        .Field("areas", &NavMeshSurface::areas)
        .Field("bakeOnLoad", &NavMeshSurface::bakeOnLoad)
        .Property("PolygonCount", &NavMeshSurface::PolygonCount)
        .Operation("Bake", &NavMeshSurface::Bake);
}

void NavMeshSurface::OnEnable() {
    // Enable hooks run once the whole scene is built, so every collider already stands in place.
    if (bakeOnLoad) Bake();
}

// Clears the mesh only if it came from this surface, so disabling another one leaves it standing.
void NavMeshSurface::OnDisable() {
    auto* navigation = Navigation::Current();
    if (navigation && navigation->BakedBy() == this) navigation->Clear();
}

void NavMeshSurface::Bake() {
    if (auto* navigation = Navigation::Current()) navigation->Bake(*this);
}

NavBakeSettings NavMeshSurface::Settings() const {
    NavBakeSettings settings;
    settings.agentRadius = agentRadius;
    settings.agentHeight = agentHeight;
    settings.agentClimb = agentClimb;
    settings.agentSlope = agentSlope;
    settings.cellSize = cellSize;
    settings.cellHeight = cellHeight;
    settings.tileCells = tileCells;
    return settings;
}

// Gives 0 without a Navigation, or when the current mesh was baked from something else.
int NavMeshSurface::PolygonCount() const {
    auto* navigation = Navigation::Current();
    return navigation && navigation->BakedBy() == this ? navigation->Mesh().PolygonCount() : 0;
}

}  // namespace engine::nav
