/*
 * Counts arriving requests by name and uses up planned failures, with one lock over both, so two
 * threads cannot take the same last failure.
 */
#include "server/api/Outages.h"

namespace vandoria::server {

void Outages::Plan(const std::string& name, Outage outage, int times) {
    const std::scoped_lock lock(mutex);
    planned[name] = {outage, times};
}

void Outages::Clear() {
    const std::scoped_lock lock(mutex);
    planned.clear();
}

int Outages::Arrivals(const std::string& name) const {
    const std::scoped_lock lock(mutex);
    return arrivals.contains(name) ? static_cast<int>(arrivals.at(name)) : 0;
}

std::optional<Outage> Outages::Arrive(const std::string& name) {
    const std::scoped_lock lock(mutex);
    ++arrivals[name];
    for (auto& [target, plan] : planned) {
        // The map is sorted, so a plan for "*" is used before one for "login". A spent plan stays
        // at 0 and is passed over.
        if ((target != name && target != kEverything) || plan.times <= 0) continue;
        --plan.times;
        return plan.outage;
    }
    return std::nullopt;
}

}  // namespace vandoria::server
