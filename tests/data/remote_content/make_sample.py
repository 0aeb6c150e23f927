#!/usr/bin/env python3
"""Writes the sample bucket: sample/latest/catalog.json and its one bundle, built from the assets
in sample_assets/ (each file: the asset's JSON with "_labels", the catalogue labels, taken out).
Run again after changing an asset; the catalogue's size and SHA-256 follow the new bundle."""
import hashlib, json, pathlib, zipfile

here = pathlib.Path(__file__).parent
source = here / "sample_assets"
out = here / "sample" / "latest"
bundle_id = "remote_sample"
bundle_file = "bundles/remote_sample.zip"

assets = []
(out / "bundles").mkdir(parents=True, exist_ok=True)
with zipfile.ZipFile(out / bundle_file, "w", zipfile.ZIP_DEFLATED) as archive:
    for path in sorted(source.rglob("*.json")):
        document = json.loads(path.read_text())
        labels = document.pop("_labels", None)
        entry = path.relative_to(source).as_posix()
        info = zipfile.ZipInfo(entry, date_time=(2026, 12, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        archive.writestr(info, json.dumps(document, indent=2) + "\n")
        if labels is not None:
            assets.append({"key": document["id"], "type": document["$type"], "labels": labels, "bundle": bundle_id, "entry": entry})
data = (out / bundle_file).read_bytes()
catalog = {
    "version": "2026-12-01",
    "bundles": [{"id": bundle_id, "file": bundle_file, "size": len(data), "sha256": hashlib.sha256(data).hexdigest()}],
    "assets": assets,
}
(out / "catalog.json").write_text(json.dumps(catalog, indent=2) + "\n")
