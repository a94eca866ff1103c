// Puts the page together: the template with the styles, the terminal
// widget, the page's script and the two workers (each module's script with
// its glue) written into it, so that one file holds everything. The
// workers and the terminal widget, most of the page, stand in it
// compressed (zlib, in Base64), which the page's script unpacks.
import { readFileSync, writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

const { values: o } = parseArgs({
  options: {
    source: { type: 'string' }, xterm: { type: 'string' }, 'sheet-module': { type: 'string' },
    'generator-module': { type: 'string' }, version: { type: 'string' }, output: { type: 'string' },
    tables: { type: 'string' },
  },
});
const read = (path) => readFileSync(path, 'utf8');

// Inside <script> the text must not close the element or open a comment
// that changes how the rest is read.
function scriptText(name, text) {
  const stripped = text.replace(/^\/\/# sourceMappingURL=.*$/m, '');
  if (/<\/script|<!--/i.test(stripped)) {
    throw new Error(`${name} cannot stand inside a <script> element`);
  }
  return stripped;
}

function packed(name, text) {
  return deflateSync(Buffer.from(scriptText(name, text)), { level: 9 }).toString('base64')
    .replace(/.{1,76}/g, '$&\n');
}

function escapeHtml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

const xtermPackage = JSON.parse(read(join(o.xterm, 'package.json')));
const pieces = {
  '/*@XTERM_STYLE@*/': read(join(o.xterm, 'css', 'xterm.css')),
  '/*@PAGE_STYLE@*/': read(join(o.source, 'page.css')),
  '/*@SHEET_WORKER@*/': packed('the sheet worker',
    `${read(o['sheet-module'])}\n${read(join(o.source, 'sheet_worker.js'))}`),
  '/*@GENERATOR_WORKER@*/': packed('the generator worker',
    `${read(o['generator-module'])}\n${read(join(o.source, 'generator_worker.js'))}`),
  '/*@XTERM_SCRIPT@*/': packed('xterm.js', read(join(o.xterm, 'lib', 'xterm.js'))),
  '/*@INFLATE_SCRIPT@*/': scriptText('the inflater', read(join(o.source, 'inflate.js'))),
  '/*@PROGRAM_TABLES@*/': scriptText('the program\'s tables', read(o.tables)),
  '/*@PAGE_SCRIPT@*/': scriptText('the page script', read(join(o.source, 'page.js'))),
  '@XTERM_LICENSE@': escapeHtml(read(join(o.xterm, 'LICENSE')).trim()),
  '@XTERM_VERSION@': escapeHtml(xtermPackage.version),
  '@VERSION@': escapeHtml(o.version),
};

const template = read(join(o.source, 'page.html'));
for (const marker of Object.keys(pieces)) {
  if (template.split(marker).length !== 2) {
    throw new Error(`${marker} must stand exactly once in the template`);
  }
}
// One pass, so that nothing inserted is taken for a marker.
const markers = new RegExp(Object.keys(pieces).map((m) => m.replace(/[*/]/g, '\\$&')).join('|'), 'g');
const page = template.replace(markers, (marker) => pieces[marker]);
writeFileSync(o.output, page);
