// usage: node validate.mjs SBOM...
// Validates each CycloneDX 1.6 JSON SBOM with the CycloneDX project's own
// strict JSON validator, which carries the schemas. Run from a folder where
// `npm ci` has installed package-lock.json (tools/test-unpacked does).
import { readFile } from 'node:fs/promises'
import { Validation } from '@cyclonedx/cyclonedx-library'
const validator = new Validation.JsonStrictValidator('1.6') // the CycloneDX version
let failed = 0
for (const path of process.argv.slice(2)) {
  const errors = await validator.validate(await readFile(path, 'utf8'))
  if (errors === null) console.log(`ok   ${path}: valid CycloneDX 1.6 (strict JSON schema)`)
  else { failed = 1; console.log(`FAIL ${path}:`); console.log(JSON.stringify(errors, null, 2)) }
}
process.exitCode = failed
