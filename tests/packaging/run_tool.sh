#!/bin/sh
# Runs a validator, or reports a skip (exit 77) where it is not installed.
if ! command -v "$1" >/dev/null 2>&1; then
    echo "$1 is not installed; skipping"
    exit 77
fi
exec "$@"
