-- A large inventory for the normal search: 250 parties, 50 inventory years (1990 to
-- 2039), four submissions of each party (three versions of 2051, one of 2050), and
-- four numeric variables with a value for every party, year and submission, so that
-- one variable's records are 50,000 of 200,000.
CREATE TABLE Party (id INTEGER, isocode VARCHAR(5), name VARCHAR(100), base_year_fccc VARCHAR(10));
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 250)
INSERT INTO Party SELECT x, 'P' || x, 'Party number ' || printf('%03d', x), '1990' FROM c;

CREATE TABLE Inv_year (id INTEGER, year VARCHAR(20));
WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 49)
INSERT INTO Inv_year SELECT x + 1, CAST(1990 + x AS TEXT) FROM c;

CREATE TABLE Infosource (id INTEGER, party_id INTEGER, submission_year VARCHAR(4),
    version_no VARCHAR(10), INFOSOURCE_TYPE VARCHAR(50), CV_ENERGY_REFERENCE_APPROACH VARCHAR(10));
INSERT INTO Infosource SELECT id, id, '2051', '3', 'Latest submission value', 'NCV' FROM Party;
INSERT INTO Infosource SELECT 1000 + id, id, '2051', '2', 'Previous submission value', 'NCV' FROM Party;
INSERT INTO Infosource SELECT 2000 + id, id, '2051', '1', 'Archived value', 'NCV' FROM Party;
INSERT INTO Infosource SELECT 3000 + id, id, '2050', '1', 'Latest submission value', 'GCV' FROM Party;

CREATE TABLE Unit (ID INTEGER, Name VARCHAR(50), Type VARCHAR(20));
INSERT INTO Unit VALUES (1, 'kt', 'mass');
INSERT INTO Unit VALUES (2, 'Gg CO2 equivalent', 'mass');

CREATE TABLE UNIT_CONVERSION (UNIT_ID_FROM_UNIT INTEGER, UNIT_ID INTEGER, MULTIPLIER DOUBLE);
INSERT INTO UNIT_CONVERSION VALUES (1, 2, 1);

CREATE TABLE Variable (ID INTEGER, Name VARCHAR(100), CAT_ID INTEGER, CLS_ID INTEGER,
    GAS_ID INTEGER, MEASURE_ID INTEGER, PAR_ID INTEGER, AWMS_ID INTEGER, UNIT_ID INTEGER,
    VALUE_TYPE VARCHAR(20), VARIABLE_TYPE VARCHAR(20));
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 4)
INSERT INTO Variable SELECT x, 'Variable ' || x, 38353, 1, NULL, 1, 1, 1, 1, 'DOUBLE_VALUE', 'CRF_VAR' FROM c;

-- Record x: variable 1 + x / 50000, then party, submission and year within it.
CREATE TABLE Record (id INTEGER, infosource_id INTEGER, inv_year_id INTEGER, variable_id INTEGER,
    unit_id INTEGER, num_value DOUBLE, String_value VARCHAR(255), NK VARCHAR(20),
    Method VARCHAR(20), EF_used VARCHAR(20));
WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 199999)
INSERT INTO Record
SELECT x + 1,
       1000 * ((x / 50) % 4) + 1 + (x / 200) % 250,
       1 + x % 50,
       1 + x / 50000,
       1 + x % 2,
       CASE WHEN x % 97 = 0 THEN NULL ELSE ((x * 2654435761) % 1000003) / 1000.0 END,
       NULL,
       CASE WHEN x % 97 = 0 THEN 'NE' END,
       CASE WHEN x % 3 = 0 THEN 'T1' WHEN x % 3 = 1 THEN 'T2, CS' ELSE 'D' END,
       CASE WHEN x % 2 = 0 THEN 'D' ELSE 'CS' END
FROM c;

CREATE TABLE Dimension (ID INTEGER, Name VARCHAR(50));
INSERT INTO Dimension VALUES (692, 'Category');
CREATE TABLE DimensionInstance (ID INTEGER, Dimension_ID INTEGER, name VARCHAR(100),
    DIM_INST_UID VARCHAR(38), DIM_INST_ID INTEGER, GWP DOUBLE);
INSERT INTO DimensionInstance VALUES (38353, 692, 'Energy', '{00000000-0000-0000-0000-000000000001}', NULL, NULL);
CREATE TABLE NavigationTree (TreenodeID INTEGER, parentID INTEGER, "Order" INTEGER,
    DIMENSIONINSTANCEUID VARCHAR(38), prefix VARCHAR(20), TYPE INTEGER);
INSERT INTO NavigationTree VALUES (1, NULL, 1, '{00000000-0000-0000-0000-000000000001}', '1', 0);
