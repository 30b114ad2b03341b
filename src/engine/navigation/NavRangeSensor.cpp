/*
 * Registers the sensor with the running Navigation while it is enabled; Navigation fills the
 * detected list and raises the event, so without one the sensor stays unregistered and detects
 * nothing.
 */
#include "engine/navigation/NavRangeSensor.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

namespace engine::nav {

void NavRangeSensor::Describe(Schema<NavRangeSensor>& schema) {
    schema.Field("range", &NavRangeSensor::range)
        .Event("OnDetectionChanged", &NavRangeSensor::OnDetectionChanged)
        .Property("DetectedCount", &NavRangeSensor::DetectedCount);
}

void NavRangeSensor::OnEnable() {
    if (auto* navigation = Navigation::Current()) navigation->Add(*this);
}

void NavRangeSensor::OnDisable() {
    if (auto* navigation = Navigation::Current()) navigation->Remove(*this);
}

}  // namespace engine::nav
