// Extracts the outlines of the countries the maps draw from Natural Earth's 1:50m countries, as the
// npm package world-atlas redistributes them (TopoJSON), into the plain text file data/Maps/outlines.txt.
// Run by hand when the outlines are to be renewed, never by the build:
//   cd /tmp && npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz package/countries-50m.json
//   node datagen/maps/extract_outlines.mjs /tmp/package/countries-50m.json > data/Maps/outlines.txt
// Needs only Node's own modules.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';

// ISO 3166 numeric codes, the ids of world-atlas's country geometries.
const countries = [
    { id: '752', name: 'Sweden' },
    { id: '233', name: 'Estonia' },
];

const file = process.argv[2];
if (!file) {
    console.error('usage: node extract_outlines.mjs countries-50m.json > outlines.txt');
    process.exit(2);
}
const bytes = readFileSync(file);
const topology = JSON.parse(bytes.toString('utf8'));
const { scale, translate } = topology.transform;

// Arcs are quantized and delta-encoded: positions add up from the first one.
function arcPoints(index) {
    const arc = topology.arcs[index < 0 ? ~index : index];
    let x = 0, y = 0;
    const points = arc.map(([dx, dy]) => {
        x += dx;
        y += dy;
        return [x * scale[0] + translate[0], y * scale[1] + translate[1]];
    });
    return index < 0 ? points.reverse() : points;
}

// A ring joins its arcs; each arc starts where the one before it ended, so that point is dropped.
function ringPoints(arcIndexes) {
    const ring = [];
    for (const index of arcIndexes) {
        const points = arcPoints(index);
        ring.push(...(ring.length ? points.slice(1) : points));
    }
    return ring;
}

const geometries = topology.objects.countries.geometries;
const out = [
    '# Country outlines of the maps: longitude and latitude in degrees, east and north positive.',
    '# Source: Natural Earth 1:50m Admin 0 countries, version 4.1.0, public domain',
    '# (naturalearthdata.com), as redistributed in the npm package world-atlas 2.0.2 (ISC licence),',
    `# file ${basename(file)}, sha256 ${createHash('sha256').update(bytes).digest('hex')}.`,
    '# Made once, not by the build, with:',
    '#   cd /tmp && npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz package/countries-50m.json',
    '#   node datagen/maps/extract_outlines.mjs /tmp/package/countries-50m.json > data/Maps/outlines.txt',
    '# Format: "country NAME" starts a country; "ring N" is followed by N lines "longitude latitude" that',
    '# close on their first point. Lines starting with # are comments.',
];
for (const { id, name } of countries) {
    const g = geometries.find((c) => c.id === id);
    if (!g) throw new Error(`country ${id} (${name}) is not in ${file}`);
    const polygons = g.type === 'Polygon' ? [g.arcs] : g.arcs;
    out.push(`country ${name}`);
    for (const polygon of polygons) {
        for (const ring of polygon) {
            const points = ringPoints(ring);
            out.push(`ring ${points.length}`);
            for (const [lon, lat] of points) out.push(`${lon.toFixed(4)} ${lat.toFixed(4)}`);
        }
    }
}
process.stdout.write(out.join('\n') + '\n');
